#!/usr/bin/env bash
# Makes kestrel.ico from the logo, in every size Windows asks a program's icon for (16 to 256
# pixels), with ImageMagick (Debian package imagemagick). The icon is kept in the repository,
# so a build needs no image tools; run this again when the logo changes.
set -euo pipefail
cd "$(dirname "$0")"
convert logo.jpg -background none -define icon:auto-resize=256,128,64,48,40,32,24,20,16 kestrel.ico
identify kestrel.ico
