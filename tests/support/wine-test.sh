#!/usr/bin/env bash
# wine-test.sh <wine> <test.exe> [<argument>...]: runs one QTest executable of a Windows build
# under Wine, for CTest.
# Wine keeps the QT_* variables of the Linux side from Windows programs unless they come
# prefixed with WINE, and the test environments name them plainly, as on Linux: pass each on,
# its value as it is (never evaluated).
# QTest's own output goes through a file, as a Windows console program's standard output
# does not always reach CTest through Wine.
while IFS= read -r var; do
  [[ $var == QT_* ]] && export "WINE$var=${!var}"
done < <(compgen -e)
# The program's users run a Chinese Windows, whose ANSI code page (936) is the one the About
# window's narrow strings are converted to; Wine takes its code page from the locale.
export LC_ALL=zh_CN.UTF-8
wine=$1
shift
log=$(mktemp)
status=0
"$wine" "$@" -o "Z:$log,txt" || status=$?
cat "$log"
rm -f "$log"
exit "$status"
