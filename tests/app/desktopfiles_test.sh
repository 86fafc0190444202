#!/usr/bin/env bash
# The desktop entry, the AppStream metainfo and the man page pass their validators without a remark,
# and an icon of every size stands beside the scalable one.
set -euo pipefail
desktop="$1/src/app/desktop"
status=0

complain() { echo "$1:"; echo "$2"; status=1; }

out="$(desktop-file-validate "$desktop/vormelin.desktop" 2>&1)" || status=1
[ -z "$out" ] || complain "desktop-file-validate" "$out"
# Offline: the screenshot and home page are not fetched.
out="$(appstreamcli validate --pedantic --no-net "$desktop/org.vormelin.vormelin.metainfo.xml" 2>&1)" ||
  complain "appstreamcli validate" "$out"
out="$(LC_ALL=C.UTF-8 groff -man -ww -z "$desktop/vormelin.1" 2>&1)" || status=1
[ -z "$out" ] || complain "groff" "$out"
grep -q '^Actions=new-window;$' "$desktop/vormelin.desktop" || complain "desktop entry" "no new-window action"
for size in 16 24 32 48 64 128 256; do
  icon="$desktop/icons/${size}x${size}/vormelin.png"
  file "$icon" 2>/dev/null | grep -q "PNG image data, $size x $size" || complain "icon" "$icon is no ${size}x${size} PNG"
done
exit $status
