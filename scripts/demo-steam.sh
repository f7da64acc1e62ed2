# Sourced: a demo Steam installation in the current Wine prefix, with a full set of video
# settings and the launch options in the registry. Kestrel started on it asks nothing on the
# way to its window.
#   demo_steam_install [today [<Steam folder under C:\>] | legacy]
# today (the default): Steam as today's client lays it out, in C:\Program Files (x86)\Steam
#   unless another folder is given: two accounts in config\loginusers.vdf (one with a Cyrillic
#   persona name), the game in a second library on drive D: found through libraryfolders.vdf
#   and appmanifest_440.acf, a localconfig.vdf with launch options for one account among other
#   apps' blocks, a few config files in the library's tf\cfg\, and a config pack in tf\custom\
#   (a VPK whose autoexec.cfg and class configs run the player's own from tf\cfg\overrides\).
# legacy: Steam as it was before 2013, in C:\Steam: two account folders under steamapps, each
#   with its own game folder and config files.
demo_steam_install() {
  case "${1:-today}" in
    today) demo_steam_today "${2:-Program Files (x86)\\Steam}" ;;
    legacy) demo_steam_legacy ;;
    *) echo "demo_steam_install: unknown layout $1 (today or legacy)" >&2; return 1 ;;
  esac
}

demo_steam_configs() {
  local cfg="$1" name="$2"
  mkdir -p "$cfg"
  printf 'name "%s"\r\nsensitivity "3"\r\ncl_showfps "1"\r\n' "$name" >"$cfg/config.cfg"
  printf 'fps_max "121"\r\nmat_queue_mode "2"\r\n' >"$cfg/autoexec.cfg"
  printf 'bind "F1" "say demo"\r\n' >"$cfg/game.cfg"
}

demo_steam_legacy() {
  local steam="$WINEPREFIX/drive_c/Steam" account
  rm -rf "$steam"
  for account in alice_demo bob_demo; do
    demo_steam_configs "$steam/steamapps/$account/team fortress 2/tf/cfg" "$account"
  done
  mkdir -p "$steam/steamapps/common" "$steam/steamapps/media"
  demo_steam_registry 'C:\\Steam' '"LaunchOptions"="-novid -console"'
}

demo_steam_today() {
  local folder="$1"  # under C:\, backslashes
  local steam="$WINEPREFIX/drive_c/${folder//\\//}"
  local escaped="C:\\\\${folder//\\/\\\\}"  # as .vdf and .reg files write it
  local drive_d="$WINEPREFIX/drive_d" library tf
  rm -rf "$steam" "$WINEPREFIX/drive_c/Steam" "$drive_d"
  # A second drive, as a second disk holds a Steam library.
  mkdir -p "$drive_d"
  ln -sfn ../drive_d "$WINEPREFIX/dosdevices/d:"
  library="$drive_d/SteamLibrary"
  tf="$library/steamapps/common/Team Fortress 2/tf"
  mkdir -p "$steam/config" "$steam/steamapps/common" "$steam/steamapps/downloading" \
    "$steam/steamapps/shadercache" "$steam/steamapps/workshop" "$steam/userdata/39734273/config" \
    "$steam/userdata/52079950/config" "$tf/maps" "$tf/download/maps"
  demo_steam_configs "$tf/cfg" "boris_demo"
  : >"$tf/maps/ctf_2fort.bsp"
  : >"$tf/download/maps/cp_demo_rc1.bsp"
  mkdir -p "$tf/custom" "$tf/cfg/overrides"
  demo_vpk "$tf/custom/fps-pack-base.vpk" \
    autoexec $'// fps pack: the player\'s own settings follow\r\nexec overrides/autoexec.cfg\r\n' \
    scout $'cl_autoreload 1\r\nexec overrides/scout\r\n'
  printf 'fps_max "144"\r\ncl_showfps "2"\r\n' >"$tf/cfg/overrides/autoexec.cfg"

  cat >"$steam/config/loginusers.vdf" <<VDF
"users"
{
	"76561198000000001"
	{
		"AccountName"		"alice_demo"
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
		"AccountName"		"boris_demo"
		"PersonaName"		"Борис"
		"RememberPassword"		"1"
		"WantsOfflineMode"		"0"
		"SkipOfflineModeWarning"		"0"
		"AllowAutoLogin"		"1"
		"MostRecent"		"1"
		"Timestamp"		"1765000300"
	}
}
VDF
  cat >"$steam/config/libraryfolders.vdf" <<VDF
"libraryfolders"
{
	"0"
	{
		"path"		"$escaped"
		"label"		""
		"contentid"		"4586303946524719284"
		"totalsize"		"0"
		"update_clean_bytes_tally"		"2143027"
		"time_last_update_verified"		"1765000000"
		"apps"
		{
			"228980"		"416159234"
		}
	}
	"1"
	{
		"path"		"D:\\\\SteamLibrary"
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
VDF
  cat >"$library/steamapps/appmanifest_440.acf" <<VDF
"AppState"
{
	"appid"		"440"
	"Universe"		"1"
	"name"		"Team Fortress 2"
	"StateFlags"		"4"
	"installdir"		"Team Fortress 2"
	"LastUpdated"		"1765000000"
	"SizeOnDisk"		"31427262468"
	"buildid"		"20678432"
	"LastOwner"		"76561198012345678"
	"InstalledDepots"
	{
		"441"
		{
			"manifest"		"7646810000000000001"
			"size"		"31000000000"
		}
	}
	"UserConfig"
	{
		"language"		"english"
	}
}
VDF
  cat >"$steam/userdata/52079950/config/localconfig.vdf" <<'VDF'
"UserLocalConfigStore"
{
	"friends"
	{
		"PersonaName"		"Борис"
		"VoiceReceiveVolume"		"1"
	}
	"Software"
	{
		"Valve"
		{
			"Steam"
			{
				"apps"
				{
					"228980"
					{
						"LastPlayed"		"1765000000"
					}
					"440"
					{
						"LastPlayed"		"1765000400"
						"Playtime"		"98231"
						"LaunchOptions"		"-novid -high +exec \"boris.cfg\""
						"cloud"
						{
							"last_sync_state"		"synchronized"
						}
					}
					"250820"
					{
						"LastPlayed"		"1764000000"
						"LaunchOptions"		"-windowed"
					}
				}
			}
		}
	}
	"system"
	{
		"JumplistSettings"		"15"
	}
}
VDF
  demo_steam_registry "$escaped" '"LaunchOptions"="-novid -console"' \
    "[HKEY_CURRENT_USER\\Software\\Valve\\Steam]
\"SteamPath\"=\"$(printf '%s' "c:/$folder" | tr '\\A-Z' '/a-z')\""
}

# A single-file VPK (version 2) of config files: $1 the file, then pairs of a name under cfg/
# (without ".cfg") and its text. Each file is kept whole in the directory tree (its preload
# bytes), as packs keep their small files.
demo_vpk() {
  local out="$1" tree LC_ALL=C  # lengths in bytes
  shift
  tree=$(mktemp)
  # Little-endian numbers as printf escapes, turned into bytes by the printf that uses them.
  le16() { printf '\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)); }
  le32() { printf '%s%s' "$(le16 $(($1 & 65535)))" "$(le16 $(($1 >> 16 & 65535)))"; }
  {
    printf 'cfg\0cfg\0'
    while [ $# -ge 2 ]; do
      printf '%s\0' "$1"
      # The CRC32 of the text: gzip's trailer holds it, little-endian.
      printf '%s' "$2" | gzip -c | tail -c8 | head -c4
      printf "$(le16 ${#2})$(le16 0x7fff)$(le32 0)$(le32 0)$(le16 0xffff)"
      printf '%s' "$2"
      shift 2
    done
    printf '\0\0\0'
  } >"$tree"
  {
    printf "$(le32 0x55aa1234)$(le32 2)$(le32 "$(stat -c %s "$tree")")$(le32 0)$(le32 0)$(le32 0)$(le32 0)"
    cat "$tree"
  } >"$out"
  rm -f "$tree"
}

# The Steam key (in the 32-bit view, where a 32-bit program, as Kestrel was, sees it), the
# registry launch options and the video settings. $1: InstallPath as a .reg file writes it;
# $2: the launch options line; $3: further lines.
demo_steam_registry() {
  local demo_reg="$WINEPREFIX/demo-registry.reg"
  cat >"$demo_reg" <<REG
REGEDIT4

[-HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Valve]
[-HKEY_CURRENT_USER\\Software\\Valve]

[HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Valve\\Steam]
"InstallPath"="$1"

[HKEY_CURRENT_USER\\Software\\Valve\\Steam\\Apps\\440]
$2

${3:-}

[HKEY_CURRENT_USER\\Software\\Valve\\Source\\tf\\Settings]
"ScreenWidth"=dword:00000500
"ScreenHeight"=dword:00000400
"ScreenWindowed"=dword:00000001
"r_rootlod"=dword:00000000
"mat_picmip"=dword:00000001
"mat_reducefillrate"=dword:00000000
"r_waterforceexpensive"=dword:00000001
"r_waterforcereflectentities"=dword:00000000
"r_shadowrendertotexture"=dword:00000001
"mat_colorcorrection"=dword:00000001
"mat_antialias"=dword:00000004
"mat_aaquality"=dword:00000002
"mat_forceaniso"=dword:00000008
"mat_trilinear"=dword:00000000
"mat_vsync"=dword:00000000
"MotionBlur"=dword:00000000
"DXLevel_V1"=dword:0000005f
"mat_hdr_level"=dword:00000002
REG
  wine regedit /S "$(winepath -w "$demo_reg")" >/dev/null 2>&1
}
