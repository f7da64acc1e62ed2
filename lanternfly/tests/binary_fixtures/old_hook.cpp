// Takes Msg from tier0, which the engine's tier0 exports, and a console output
// hook that only a stand-in ever had.
extern "C" {
void Msg(const char *format, ...);
void SetConsoleOutputHandler(void (*handler)(int, const char *));

__attribute__((visibility("default"))) void Hello()
{
    SetConsoleOutputHandler(nullptr);
    Msg("hello\n");
}
}
