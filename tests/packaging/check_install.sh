#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks what a desktop needs to list,
# start and describe the program: the executable, the desktop entry, the icons and the
# AppStream metainfo, the last two passing their own validators, and the catalogue that
# a distribution composes from the tree listing the program with a large enough icon.
# Usage: check_install.sh <build dir> <application id> <version>
set -euo pipefail
export LC_ALL=C.UTF-8
build=$1 id=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"${CMAKE_COMMAND:-cmake}" --install "$build" --prefix "$prefix" >/dev/null
check_tree "$prefix" "$id"

for size in $icon_sizes; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || continue
  kind=$(file -b "$icon")
  [[ $kind == "PNG image data, $size x $size,"* ]] || fail "$icon: $kind"
done

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
  # Key, expected value (a regular expression over the whole value).
  while read -r key want; do
    got=$(awk -v k="$key" 'index($0, k "=") == 1 { print substr($0, length(k) + 2); exit }' "$desktop")
    [[ $got =~ ^($want)$ ]] || fail "$key is '$got', expected /$want/"
  done <<EOT
Type Application
Name Corvantis
Exec corvantis
Icon $id
Terminal false
Categories (.*;)?Education;.*
Comment .+
Comment[zh_CN] .+
EOT
  grep -qP '^Comment\[zh_CN\]=.*\p{Han}' "$desktop" || fail "Comment[zh_CN] holds no Chinese"
fi

if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
  # What the validator leaves open: the values this program promises.
  /usr/bin/python3 - "$metainfo" "$id" "$version" <<'PY' || fail "metainfo content"
import re, sys, xml.etree.ElementTree as ET
path, app_id, version = sys.argv[1:]
LANG = '{http://www.w3.org/XML/1998/namespace}lang'
root = ET.parse(path).getroot()
problems = []
def expect(cond, what):
    if not cond:
        problems.append(what)
expect(root.findtext('id') == app_id, 'id is ' + app_id)
expect(root.findtext('metadata_license') == 'CC0-1.0', 'metadata licence CC0-1.0')
expect(bool(root.findtext('project_license')), 'a project licence')
expect(root.findtext('launchable[@type="desktop-id"]') == app_id + '.desktop',
       'launchable names the desktop entry')
expect(root.find('content_rating') is not None, 'a content rating')
expect([r.get('version') for r in root.iter('release')][:1] == [version],
       'newest release is ' + version)
# Each language, and the script its summary and description are written in.
HAN = re.compile('[\u4e00-\u9fff]')
for lang, script, in_script in ((None, 'Latin', lambda t: not HAN.search(t)),
                                ('zh_CN', 'Chinese', HAN.search)):
    summaries = [s.text.strip() for s in root.findall('summary') if s.get(LANG) == lang]
    paragraphs = [''.join(p.itertext()) for p in root.findall('description/p')
                  if p.get(LANG) == lang]
    expect(summaries and summaries[0], 'a summary for %s' % lang)
    expect(paragraphs, 'a description for %s' % lang)
    for text in summaries + paragraphs:
        expect(in_script(text), 'text for %s in %s script: %r' % (lang, script, text))
for p in problems:
    print('metainfo lacks:', p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
fi

# What a software centre sees: the catalogue that a distribution composes from the
# installed tree. Composing drops a component whose icon it cannot find at 64 x 64 or more,
# so the catalogue must list the program with a cached icon of at least that size.
if [ -f "$metainfo" ]; then
  catalogue=$(mktemp -d)
  if ! appstreamcli compose --no-net --prefix=/ --origin=corvantis --result-root="$catalogue" \
       "$prefix" >"$catalogue/compose.log" 2>&1; then
    cat "$catalogue/compose.log" >&2
    fail "appstreamcli compose rejects the installed tree"
  fi
  zcat "$catalogue/share/swcatalog/xml/corvantis.xml.gz" 2>/dev/null >"$catalogue/catalogue.xml" || true
  /usr/bin/python3 - "$catalogue" "$id" <<'PY' || fail "composed catalogue"
import os, sys, xml.etree.ElementTree as ET
root, app_id = sys.argv[1:]
components = [c for c in ET.parse(os.path.join(root, 'catalogue.xml')).getroot()
              if c.findtext('id') == app_id]
if not components:
    sys.exit('the catalogue lacks ' + app_id)
sizes = []
for icon in components[0].findall('icon[@type="cached"]'):
    width, height = int(icon.get('width')), int(icon.get('height'))
    path = os.path.join(root, 'share/swcatalog/icons/corvantis/%dx%d' % (width, height), icon.text)
    if os.path.isfile(path):
        sizes.append(min(width, height))
print('composed icon sizes:', sorted(sizes))
if not sizes or max(sizes) < 64:
    sys.exit('no cached icon of at least 64 x 64')
PY
  rm -rf "$catalogue"
fi

exit $status
