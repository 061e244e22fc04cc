#!/usr/bin/env bash
# Installs the build into a DESTDIR and checks that everything a desktop
# and a shell look for is there, nothing else is, and it passes the
# validators. FILE_LIST: what the README's install table lists below the prefix.
#   check_install.sh BUILD_DIR PREFIX UDEV_RULES_DIR FILE_LIST
set -uo pipefail
build=$1 prefix=$2 rules=$3 list=$4
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
root=$dest$prefix
id=org.veltrax.Configurator
failed=0
fail() {
  echo "$*"
  failed=1
}

if ! DESTDIR=$dest cmake --install "$build" >"$dest.log" 2>&1; then
  cat "$dest.log"
  rm -f "$dest.log"
  exit 1
fi
rm -f "$dest.log"

expected=$(grep -v '^#' "$list" | sed "s|^|$prefix/|"; echo "$rules/70-veltrax.rules")
installed=$(cd "$dest" && find . -type f -printf '/%P\n')
missing=$(comm -23 <(sort <<<"$expected") <(sort <<<"$installed"))
[[ -z $missing ]] || fail "not installed: $missing"
extra=$(comm -13 <(sort <<<"$expected") <(sort <<<"$installed"))
[[ -z $extra ]] || fail "installed, but not in the README's table: $extra"
[[ -x $root/bin/veltrax && -x $root/bin/veltraxctl ]] || fail "the programs are not executable"

# Not even a hint: a distribution's checks take the validator's every word.
validation=$(desktop-file-validate "$root/share/applications/$id.desktop" 2>&1)
[[ -z $validation ]] || fail "desktop-file-validate: $validation"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >"$dest.as" 2>&1 ||
  fail "appstreamcli validate: $(cat "$dest.as")"
rm -f "$dest.as"

for page in veltrax veltraxctl; do
  warnings=$(groff -man -Tutf8 -ww -z "$root/share/man/man1/$page.1" 2>&1)
  [[ -z $warnings ]] || fail "$page.1: $warnings"
  grep -q '@PROJECT_VERSION@' "$root/share/man/man1/$page.1" && fail "$page.1 lacks its version"
done
version=$("$root/bin/veltraxctl" --version) || fail "the installed veltraxctl does not run"
grep -q "version=\"${version#veltraxctl }\"" "$root/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo's release is not $version"
for program in veltrax veltraxctl; do
  bash -n "$root/share/bash-completion/completions/$program" || fail "the bash completion of $program does not parse"
done
exit $failed
