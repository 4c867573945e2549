# Shared by the packaging checks; sourced, not run.

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

# The files an installation holds, relative to its prefix, for application id $1.
installed_files() {
  local id=$1
  printf '%s\n' \
    bin/corvantis \
    "share/applications/$id.desktop" \
    "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/16x16/apps/$id.png" \
    "share/icons/hicolor/32x32/apps/$id.png" \
    share/doc/corvantis/copyright
}

# Checks that the tree under prefix $1 holds exactly the installed files of id $2.
check_tree() {
  local prefix=$1 id=$2 expected actual
  expected=$(installed_files "$id" | sort)
  actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
  if [ "$expected" != "$actual" ]; then
    fail "installed files differ from the expected list"
    diff <(echo "$expected") <(echo "$actual") >&2 || true
  fi
  [ -x "$prefix/bin/corvantis" ] || fail "bin/corvantis is not executable"
}
