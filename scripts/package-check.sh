#!/usr/bin/env bash
# CI: builds the Debian package and checks it as a distribution and a user
# would. lintian finds no error and no warning; installed with apt-get, both
# programs run from /usr/bin, the manual page and the udev rule are in
# place, the desktop entry and the AppStream metadata pass their
# validators, and the package holds the files of the README's install table
# and Debian's own copyright and changelog, nothing else; purged, nothing of
# it is left. Installs the package on this machine for the while and purges
# it again, also when a check fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
out=${OUT_DIR:-$root/build-deb}
export OUT_DIR=$out

failed=0
fail() {
  echo "package check: $*"
  failed=1
}
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
# Another apt-get on the machine holds the lock for a while: wait for it.
apt_get=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=600)
installed() { dpkg-query -W -f='${Status}' veltrax 2>/dev/null | grep -q 'ok installed'; }

"$here/package.sh"
debs=("$out"/veltrax_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "package check: no single veltrax_*.deb in $out"; exit 1; }
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)

echo "lintian:"
lintian --fail-on error,warning "$out"/veltrax_*.changes || fail "lintian reports errors or warnings"

if installed; then
  echo "package check: veltrax is installed already; it is purged first"
  "${apt_get[@]}" purge veltrax >/dev/null
fi
trap 'installed && "${apt_get[@]}" purge veltrax >/dev/null' EXIT
"${apt_get[@]}" install "$deb" >/dev/null

for program in veltraxctl veltrax; do
  said=$(QT_QPA_PLATFORM=offscreen "/usr/bin/$program" --version 2>&1) || fail "/usr/bin/$program --version: $said"
  [[ $said == "$program $version" ]] || fail "/usr/bin/$program --version says \"$said\", the package is $version"
done

# Minimal images tell dpkg to leave out the manual pages (path-exclude in
# /etc/dpkg/dpkg.cfg.d): then the package must hold them, and neither man
# nor the installed files can show them on this machine.
excluding=$(grep -lsE '^path-exclude[= ]/usr/share/man' /etc/dpkg/dpkg.cfg.d/* || true)
[[ -z $excluding ]] || echo "package check: dpkg on this machine leaves out /usr/share/man ($excluding): the manual pages are checked in the package only"
contents=$(dpkg-deb -c "$deb")
for page in veltrax veltraxctl; do
  file=/usr/share/man/man1/$page.1.gz
  grep -q " \.$file\$" <<<"$contents" || fail "the package lacks $file"
  [[ -n $excluding ]] || grep -qx "$file" <<<"$(man -aw "$page")" || fail "man -w $page does not find $file"
done

id=org.veltrax.Configurator
said=$(desktop-file-validate "/usr/share/applications/$id.desktop" 2>&1)
[[ -z $said ]] || fail "desktop-file-validate: $said"
said=$(appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml" 2>&1) || fail "appstreamcli validate: $said"

rule=/usr/lib/udev/rules.d/70-veltrax.rules
cmp -s "$rule" "$root/packaging/70-veltrax.rules" || fail "$rule is not packaging/70-veltrax.rules"
grep -q 'TAG+="uaccess"' "$rule" || fail "$rule gives the user at the seat no access"

# dpkg -L names folders too; compressed manual pages end in .gz.
expected=$(grep -v '^#' "$root/packaging/installed-files.txt" | sed -e 's|^|/usr/|' -e 's|/man1/.*|&.gz|'
  printf '%s\n' "$rule" /usr/share/doc/veltrax/copyright /usr/share/doc/veltrax/changelog.gz)
[[ -z $excluding ]] || expected=$(grep -v '^/usr/share/man/' <<<"$expected")
listed=$(dpkg -L veltrax)
files=$(while read -r path; do if [[ -f $path ]]; then echo "$path"; fi; done <<<"$listed")
missing=$(comm -23 <(sort <<<"$expected") <(sort <<<"$files"))
[[ -z $missing ]] || fail "dpkg -L veltrax lacks: $missing"
extra=$(comm -13 <(sort <<<"$expected") <(sort <<<"$files"))
[[ -z $extra ]] || fail "dpkg -L veltrax lists files the README's table does not: $extra"

"${apt_get[@]}" purge veltrax >/dev/null
! installed || fail "veltrax is still installed after apt-get purge"
[[ -z $(dpkg-query -W -f='${Status}' veltrax 2>/dev/null) ]] || fail "dpkg still remembers veltrax after the purge"
compgen -G '/var/lib/dpkg/info/veltrax.*' >/dev/null && fail "dpkg's records of veltrax remain after the purge"
# A folder is left only when another package owns it or holds other files.
while read -r path; do
  if [[ -f $path || -L $path ]]; then
    fail "left after the purge: $path"
  elif [[ -d $path && -z $(ls -A "$path") ]] && ! dpkg -S "$path" >/dev/null 2>&1; then
    fail "empty folder left after the purge: $path"
  fi
done <<<"$listed"

[[ $failed -eq 0 ]] && echo "package check: veltrax $version built, lintian-clean, installed, checked and purged"
exit $failed
