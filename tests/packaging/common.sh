# Shared by the packaging checks; sourced, not run.

status=0
# The sizes of the application icon in the hicolor theme.
icon_sizes="16 32 48 64 128 256"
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
    $(for size in $icon_sizes; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done) \
    share/doc/corvantis/copyright \
    share/doc/corvantis/changelog.gz \
    share/man/man1/corvantis.1.gz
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
