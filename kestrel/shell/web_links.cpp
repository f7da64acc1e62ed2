/*
 * Maps each WebLink to its web address through a constant table searched in order.
 */
#include "kestrel/shell/web_links.h"

#include <iterator>

namespace kestrel::shell {
namespace {

struct WebLinkAddress {
  WebLink link;
  const char* address;
};

constexpr WebLinkAddress kAddresses[] = {
    {WebLink::Help, "https://tarnwell.example/kestrel/help"},
    {WebLink::Opinion, "https://tarnwell.example/kestrel/#comments"},
    {WebLink::HomePage, "https://tarnwell.example/kestrel/"},
    {WebLink::Blog, "https://tarnwell.example/"},
    {WebLink::BrackenhallHome, "https://brackenhall.example/"},
    {WebLink::BrackenhallForum, "https://brackenhall.example/forum/"},
    {WebLink::BrackenhallNews, "https://brackenhall.example/forum/tf2-news/"},
    {WebLink::BrackenhallRSS, "https://brackenhall.example/forum/tf2-news/rss.xml"},
    {WebLink::BrackenhallSupport, "https://brackenhall.example/forum/tf2-support/"},
    {WebLink::BrackenhallVK, "https://vk.example/brackenhall"},
    {WebLink::WindmereHome, "https://windmere.example/"},
    {WebLink::WindmereForum, "https://windmere.example/forum/"},
};

}  // namespace

// Linear search in which the first matching entry wins. A value with no entry gives an empty
// string, not a null pointer, so the result can always build a std::string.
const char* AddressOf(WebLink link) {
  for (const auto& entry : kAddresses) {
    if (entry.link == link) return entry.address;
  }
  return "";
}

}  // namespace kestrel::shell
