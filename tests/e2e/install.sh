#!/usr/bin/env bash
# The installed game: `cmake --install` lays out the binary, its tables, the menu entry, the
# icons, the software-centre metainfo and the man page by the desktop's conventions, and the
# installed binary plays from any folder on its own tables. `cpack` makes a Debian package that
# names its libraries; it installs into a scratch root with dpkg, plays headless and is removed.
set -u
bin="$1"
scratch="$2/install"
build="$(cd "$(dirname "$bin")" && pwd)"
rm -rf "$scratch"; mkdir -p "$scratch"
fail=0
id=org.nailsalon.NailSalon
prefix="$scratch/prefix"

# Plays a few frames headless from the root folder with a new data folder: plays BINARY NAME
# and checks that its tables came from TABLES.
plays() {
  local game="$1" name="$2" tables="$3"
  (cd / && "$game" --headless --frames 30 --seed 2 --data-dir "$scratch/$name-data" > "$scratch/$name.txt" 2>&1) \
    || { echo "FAIL: the $name game exited $?"; tail -n 5 "$scratch/$name.txt"; fail=1; return; }
  grep -q "Game tables from $tables\$" "$scratch/$name.txt" \
    || { echo "FAIL: the $name game did not read its own tables ($tables):"; grep "Game tables" "$scratch/$name.txt"; fail=1; }
  ! grep -q "texts will show as missing\|not found; using built-in" "$scratch/$name.txt" \
    || { echo "FAIL: the $name game misses a table:"; grep "missing\|not found" "$scratch/$name.txt"; fail=1; }
}

cmake --install "$build" --prefix "$prefix" --strip > "$scratch/install.txt" 2>&1 \
  || { echo "FAIL: cmake --install failed"; tail -n 5 "$scratch/install.txt"; exit 1; }
for f in bin/nailsalon share/nailsalon/Localization/localization_en.json share/nailsalon/Config/services.json \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/man/man6/nailsalon.6; do
  [ -f "$prefix/$f" ] || { echo "FAIL: the install has no $f"; fail=1; }
done
[ -x "$prefix/bin/nailsalon" ] || { echo "FAIL: the installed game is not executable"; fail=1; }
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  got=$(/usr/bin/identify -format '%wx%h' "$icon" 2>/dev/null)
  [ "$got" = "${size}x${size}" ] || { echo "FAIL: the ${size}px icon is '$got'"; fail=1; }
done
# The icon is the polished nail, not a flat placeholder: pink polish in the middle of the big one.
big="$prefix/share/icons/hicolor/256x256/apps/$id.png"
[ "$(/usr/bin/convert "$big" -format '%k' info:)" -gt 1000 ] || { echo "FAIL: the icon has few colours"; fail=1; }
read -r r g b < <(/usr/bin/convert "$big" -crop 20x20+100+105 +repage -format '%[fx:int(255*mean.r)] %[fx:int(255*mean.g)] %[fx:int(255*mean.b)]' info:)
[ "$r" -gt 200 ] && [ "$g" -lt 170 ] && [ "$b" -gt 110 ] || { echo "FAIL: no pink nail in the icon's middle ($r $g $b)"; fail=1; }

desktop="$prefix/share/applications/$id.desktop"
grep -qx "Exec=nailsalon" "$desktop" && grep -qx "Icon=$id" "$desktop" && grep -q "^Categories=Game;" "$desktop" \
  || { echo "FAIL: the menu entry does not start the game with its icon"; cat "$desktop"; fail=1; }
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$desktop" || { echo "FAIL: desktop-file-validate refuses the menu entry"; fail=1; }
fi
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
version=$("$prefix/bin/nailsalon" --version | cut -d' ' -f2)
grep -q "<release version=\"$version\"" "$metainfo" || { echo "FAIL: the metainfo does not name release $version"; fail=1; }
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$metainfo" > "$scratch/appstream.txt" 2>&1 \
    || { echo "FAIL: appstreamcli refuses the metainfo:"; cat "$scratch/appstream.txt"; fail=1; }
else
  echo "note: appstreamcli is not installed; the metainfo was not validated"
fi
man="$prefix/share/man/man6/nailsalon.6"
warnings=$(groff -man -ww -z -Tutf8 "$man" 2>&1)
[ -z "$warnings" ] || { echo "FAIL: the man page has roff warnings: $warnings"; fail=1; }
grep -q "nailsalon $version" "$man" || { echo "FAIL: the man page does not carry version $version"; fail=1; }
# Every option of --help is in the man page.
for option in $("$bin" --help | grep -o -- '^  --[a-z-]*'); do
  grep -q -- "$(echo "$option" | sed 's/-/\\\\-/g')" "$man" || { echo "FAIL: the man page lacks $option"; fail=1; }
done
plays "$prefix/bin/nailsalon" installed "$prefix/share/nailsalon"

# The Debian package.
(cd "$build" && cpack -G DEB -B "$scratch/package" > "$scratch/cpack.txt" 2>&1) \
  || { echo "FAIL: cpack failed"; tail -n 5 "$scratch/cpack.txt"; exit 1; }
deb=$(ls "$scratch"/package/nailsalon_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no .deb"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libepoxy0 libbullet libstb0 libstdc++6 fonts-comfortaa; do
  echo "$depends" | grep -q "$lib" || { echo "FAIL: the package does not depend on $lib: $depends"; fail=1; }
done
# Each dependency names a package this machine (which runs the game) has installed.
for dep in $(echo "$depends" | tr ',' '\n' | sed 's/(.*//; s/ //g'); do
  dpkg-query -W -f='${Status}' "$dep" 2>/dev/null | grep -q "install ok installed" \
    || { echo "FAIL: the dependency $dep is no installed package"; fail=1; }
done
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
as_user=()
[ "$(id -u)" -ne 0 ] && as_user=(--force-not-root)
# The libraries are the machine's own, outside the scratch root: their records are not in it.
dpkg --root="$root" "${as_user[@]}" --force-depends -i "$deb" > "$scratch/dpkg-i.txt" 2>&1 \
  || { echo "FAIL: dpkg -i failed"; tail -n 5 "$scratch/dpkg-i.txt"; exit 1; }
for f in usr/bin/nailsalon usr/share/nailsalon/Localization/localization_en.json "usr/share/applications/$id.desktop" \
         "usr/share/icons/hicolor/128x128/apps/$id.png" usr/share/man/man6/nailsalon.6; do
  [ -f "$root/$f" ] || { echo "FAIL: the package did not install /$f"; fail=1; }
done
plays "$root/usr/bin/nailsalon" packaged "$root/usr/share/nailsalon"
dpkg --root="$root" "${as_user[@]}" -r nailsalon > "$scratch/dpkg-r.txt" 2>&1 || { echo "FAIL: dpkg -r failed"; tail -n 5 "$scratch/dpkg-r.txt"; fail=1; }
left=$(find "$root" -mindepth 1 -path "$root/var" -prune -o -type f -print)
[ -z "$left" ] || { echo "FAIL: removing the package left files: $left"; fail=1; }
rm -rf "$root" "$prefix"

[ $fail -eq 0 ] && echo "install: all checks passed"
exit $fail
