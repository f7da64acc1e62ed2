# Sourced: a demo Steam installation in the current Wine prefix (C:\Steam, which passes
# Kestrel's path check) with two accounts, a few config files, a full set of video settings
# and launch options. Kestrel started on it asks nothing on the way to its window.
demo_steam_install() {
  local steam="$WINEPREFIX/drive_c/Steam" account cfg
  rm -rf "$steam"
  for account in alice_demo bob_demo; do
    cfg="$steam/steamapps/$account/team fortress 2/tf/cfg"
    mkdir -p "$cfg"
    printf 'name "%s"\r\nsensitivity "3"\r\ncl_showfps "1"\r\n' "$account" >"$cfg/config.cfg"
    printf 'fps_max "121"\r\nmat_queue_mode "2"\r\n' >"$cfg/autoexec.cfg"
    printf 'bind "F1" "say demo"\r\n' >"$cfg/game.cfg"
  done
  mkdir -p "$steam/steamapps/common" "$steam/steamapps/media"

  # The Steam key lives in the 32-bit view, where a 32-bit program (as Kestrel was) sees it.
  local demo_reg="$WINEPREFIX/demo-registry.reg"
  cat >"$demo_reg" <<'REG'
REGEDIT4

[-HKEY_LOCAL_MACHINE\Software\Wow6432Node\Valve]
[-HKEY_CURRENT_USER\Software\Valve]

[HKEY_LOCAL_MACHINE\Software\Wow6432Node\Valve\Steam]
"InstallPath"="C:\\Steam"

[HKEY_CURRENT_USER\Software\Valve\Steam\Apps\440]
"LaunchOptions"="-novid -console"

[HKEY_CURRENT_USER\Software\Valve\Source\tf\Settings]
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
