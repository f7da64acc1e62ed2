#pragma once
// Files shaped as today's Steam writes them (tabs, two tabs between key and value, LF line
// ends, escaped backslashes), for the tests of the key-value reader and of the Steam room.
#include <string>

namespace kestrel::keyvalues::testing {

// config\loginusers.vdf with three accounts; the second has a Cyrillic persona name and the
// last was written by a client that spells its keys in lower case.
inline const std::string kLoginUsers = R"("users"
{
	"76561198000000001"
	{
		"AccountName"		"alice_tf"
		"PersonaName"		"Alice"
		"RememberPassword"		"1"
		"WantsOfflineMode"		"0"
		"SkipOfflineModeWarning"		"0"
		"AllowAutoLogin"		"1"
		"MostRecent"		"0"
		"Timestamp"		"1765000100"
	}
	"76561198012345678"
	{
		"AccountName"		"boris_2fort"
		"PersonaName"		"Борис"
		"RememberPassword"		"1"
		"WantsOfflineMode"		"0"
		"SkipOfflineModeWarning"		"0"
		"AllowAutoLogin"		"1"
		"MostRecent"		"1"
		"Timestamp"		"1765000300"
	}
	"76561197960287930"
	{
		"accountname"		"carol"
		"personaname"		"carol \"the medic\""
		"rememberpassword"		"0"
		"mostrecent"		"0"
		"timestamp"		"1765000200"
	}
}
)";

// config\libraryfolders.vdf as the client writes it since mid-2021: the Steam folder as "0",
// the game in a second library on D:.
inline const std::string kLibraryFoldersNew = R"("libraryfolders"
{
	"0"
	{
		"path"		"C:\\Program Files (x86)\\Steam"
		"label"		""
		"contentid"		"4586303946524719284"
		"totalsize"		"0"
		"update_clean_bytes_tally"		"2143027"
		"time_last_update_verified"		"1765000000"
		"apps"
		{
			"228980"		"416159234"
			"250820"		"5392817201"
		}
	}
	"1"
	{
		"path"		"D:\\SteamLibrary"
		"label"		"Games"
		"contentid"		"7716282033149926655"
		"totalsize"		"1000202039296"
		"update_clean_bytes_tally"		"31427262468"
		"time_last_update_verified"		"1765000050"
		"apps"
		{
			"440"		"31427262468"
		}
	}
}
)";

// steamapps\libraryfolders.vdf of a client before mid-2021: plain strings, the Steam folder
// not listed.
inline const std::string kLibraryFoldersOld = R"("LibraryFolders"
{
	"TimeNextStatsReport"		"1561432189"
	"ContentStatsID"		"-5129365151123346498"
	"1"		"E:\\Games\\SteamLibrary"
}
)";

// steamapps\appmanifest_440.acf of an installed game.
inline const std::string kAppManifest440 = R"("AppState"
{
	"appid"		"440"
	"Universe"		"1"
	"LauncherPath"		"C:\\Program Files (x86)\\Steam\\steam.exe"
	"name"		"Team Fortress 2"
	"StateFlags"		"4"
	"installdir"		"Team Fortress 2"
	"LastUpdated"		"1765000000"
	"LastPlayed"		"1765000400"
	"SizeOnDisk"		"31427262468"
	"StagingSize"		"0"
	"buildid"		"20678432"
	"LastOwner"		"76561198012345678"
	"AutoUpdateBehavior"		"0"
	"AllowOtherDownloadsWhileRunning"		"0"
	"ScheduledAutoUpdate"		"0"
	"InstalledDepots"
	{
		"441"
		{
			"manifest"		"7646810000000000001"
			"size"		"31000000000"
		}
		"232251"
		{
			"manifest"		"2174530000000000002"
			"size"		"427262468"
		}
	}
	"SharedDepots"
	{
		"228990"		"228980"
	}
	"UserConfig"
	{
		"language"		"english"
	}
	"MountedConfig"
	{
		"language"		"english"
	}
}
)";

// The head of a userdata\<id>\config\localconfig.vdf, up to and including the game's block.
inline const std::string kLocalConfigHead = R"("UserLocalConfigStore"
{
	"Broadcast"
	{
		"Permissions"		"1"
		"FirstTimeComplete"		"1"
	}
	"friends"
	{
		"PersonaName"		"Борис"
		"communitypreferences"		"080118012a02081a"
		"7250118"
		{
			"name"		"Alice"
			"tag"		""
		}
		"VoiceReceiveVolume"		"1"
		"Notifications_ShowIngame"		"1"
	}
	"Offline"
	{
		"Ticket"		"140000003f1b..."
	}
	"streaming_v2"
	{
		"EnableStreaming"		"0"
	}
	"Software"
	{
		"Valve"
		{
			"Steam"
			{
				"SteamDefaultDialog"		"#app_games"
				"ShaderCacheManager"
				{
					"HasCurrentBucket"		"1"
				}
				"apps"
				{
					"228980"
					{
						"LastPlayed"		"1765000000"
						"cloud"
						{
							"last_sync_state"		"synchronized"
						}
					}
					"440"
					{
						"LastPlayed"		"1765000400"
						"Playtime"		"98231"
						"Playtime2wks"		"540"
						"LaunchOptions"		"-novid -console +exec \"my cfg\" -path C:\\tf2\\"
						"cloud"
						{
							"last_sync_state"		"synchronized"
							"quota_files"		"12"
							"quota_bytes"		"245120"
						}
						"autocloud"
						{
							"lastlaunch"		"1765000400"
							"lastexit"		"1765003900"
						}
						"BadgeData"		"02a7"
					}
)";

// Further apps' blocks, then the closing of the head's blocks and a trailer; `apps` blocks
// make the file as long as wanted (each 14 lines).
inline std::string LocalConfig(int apps) {
  std::string text = kLocalConfigHead;
  for (int i = 0; i < apps; ++i) {
    const std::string id = std::to_string(300000 + i * 10);
    text += "\t\t\t\t\t\"" + id + "\"\n\t\t\t\t\t{\n";
    text += "\t\t\t\t\t\t\"LastPlayed\"\t\t\"17640" + std::to_string(10000 + i) + "\"\n";
    text += "\t\t\t\t\t\t\"Playtime\"\t\t\"" + std::to_string(i * 7) + "\"\n";
    text += "\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-windowed -w 1280\"\n";
    text += "\t\t\t\t\t\t\"cloud\"\n\t\t\t\t\t\t{\n";
    text += "\t\t\t\t\t\t\t\"last_sync_state\"\t\t\"synchronized\"\n";
    text += "\t\t\t\t\t\t\t\"quota_files\"\t\t\"3\"\n";
    text += "\t\t\t\t\t\t}\n";
    text += "\t\t\t\t\t\t\"ViewedSteamPlay\"\t\t\"1\"\n";
    text += "\t\t\t\t\t\t\"BadgeData\"\t\t\"\"\n";
    text += "\t\t\t\t\t\t\"InstallPath\"\t\t\"D:\\\\SteamLibrary\\\\steamapps\\\\common\\\\Game " + id + "\"\n";
    text += "\t\t\t\t\t}\n";
  }
  text += R"(				}
				"LastPlayedTimesSyncTime"		"1765000500"
			}
		}
	}
	"WebStorage"
	{
		"FriendStoreLocalPrefs_7250118"		"{\"ePrivacyState\":1}"
		"RecentGames"		"[440,228980]"
	}
	"system"
	{
		"JumplistSettings"		"15"
	}
}
)";
  return text;
}

}  // namespace kestrel::keyvalues::testing
