// lanternfly_host: tries the plugin without a game server.
//   lanternfly_host <plugin.so> <scenario file | ->
#include "host/engine_host.h"
#include "host/scenario_runner.h"

#include <fstream>
#include <iostream>

int main(int argc, char **argv)
{
    // A wrong argument count exits with 2, the code also used for a scenario that cannot be opened
    // or any thrown std::exception.
    if (argc != 3)
    {
        std::cerr << "usage: " << argv[0] << " <plugin.so> <scenario file, or - for standard input>\n";
        return 2;
    }
    try
    {
        EngineHost host(argv[1]);
        ScenarioRunner runner(host, std::cout);
        // "-" reads the scenario from standard input.
        if (std::string(argv[2]) == "-")
            return runner.Run(std::cin) == 0 ? 0 : 1;
        std::ifstream scenario(argv[2]);
        if (!scenario)
        {
            std::cerr << "cannot open scenario " << argv[2] << '\n';
            return 2;
        }
        return runner.Run(scenario) == 0 ? 0 : 1;
    }
    catch (const std::exception &error)
    {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
