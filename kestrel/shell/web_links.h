#pragma once
// The web pages the menus open. The sites are placeholders on a reserved domain.
namespace kestrel::shell {

enum class WebLink {
  Help,                // the program's online help
  Opinion,             // the comment form of the program's home page
  HomePage,            // the program's home page on the maker's site
  Blog,                // the maker's blog: the start page of the maker's site
  BrackenhallHome,     // first community site: start page
  BrackenhallForum,    // its forum index
  BrackenhallNews,     // the forum's game news section
  BrackenhallRSS,      // the RSS feed of that news section
  BrackenhallSupport,  // the forum's technical-support section
  BrackenhallVK,       // the site's group on the VKontakte social network
  WindmereHome,        // second community site: start page
  WindmereForum,       // its forum index
};

const char* AddressOf(WebLink link);

}  // namespace kestrel::shell
