#!/usr/bin/env bash
# The package's postinst asks a running udev to apply the rule to the
# hidraw devices already there, and installs quietly where udev is missing,
# not running (chroots, containers) or failing.
#   check_postinst.sh POSTINST
set -uo pipefail
postinst=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/bin" "$dir/none"
# A udevadm that notes its calls; UDEV_PING and UDEV_STATUS are its answers.
cat >"$dir/bin/udevadm" <<'STUB'
#!/bin/sh
echo "$*" >>"$UDEV_LOG"
[ "$*" = "control --ping" ] && exit "$UDEV_PING"
exit "$UDEV_STATUS"
STUB
chmod +x "$dir/bin/udevadm"
applied=$'control --ping\ncontrol --reload-rules\ntrigger --action=change --subsystem-match=hidraw'

failed=0
# case: action path ping status expected calls
check() {
  local name=$1 action=$2 path=$3 ping=$4 status=$5 expected=$6
  rm -f "$dir/log"
  if ! UDEV_LOG=$dir/log UDEV_PING=$ping UDEV_STATUS=$status PATH=$path /bin/sh "$postinst" "$action" configured-version; then
    echo "$name: the postinst failed"
    failed=1
  fi
  local calls
  calls=$(cat "$dir/log" 2>/dev/null)
  if [[ $calls != "$expected" ]]; then
    printf '%s: udevadm was called with\n%s\ninstead of\n%s\n' "$name" "${calls:-(nothing)}" "${expected:-(nothing)}"
    failed=1
  fi
}
check "udev running" configure "$dir/bin" 0 0 "$applied"
check "udev failing" configure "$dir/bin" 0 1 "$applied"
check "udev not running" configure "$dir/bin" 1 0 "control --ping"
check "no udev" configure "$dir/none" 0 0 ""
check "an aborted upgrade" abort-upgrade "$dir/bin" 0 0 ""
exit $failed
