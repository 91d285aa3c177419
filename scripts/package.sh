#!/usr/bin/env bash
# Builds the Debian package parlio_<version>_<arch>.deb from debian/ and checks it with lintian.
# Installs what the build needs (the packaging tools and the Build-Depends), as root or through
# sudo. The package lands in the folder above the source tree (dpkg-buildpackage's rule); the
# script prints its path. Nothing built is left in the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
out_dir=$(dirname "$source_dir")

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

# The packaging tools, then the Build-Depends that debian/control names.
tools=(dpkg-dev debhelper lintian fakeroot)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
unmet=$(dpkg-checkbuilddeps 2>&1 | sed -n 's/.*Unmet build dependencies: //p' |
  sed 's/([^)]*)//g; s/|[^ ]*//g')
if [ -n "$unmet" ]; then
  echo "Installing: $unmet"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086  # one word per package
  $sudo apt-get install -y -qq --no-install-recommends $unmet
fi

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb="$out_dir/parlio_${version}_${arch}.deb"

dpkg-buildpackage -us -uc -b
# Leave the source tree as it was: the build folder and debhelper's work files go.
debian/rules clean >/dev/null

echo
echo "lintian:"
lintian --info --display-info --fail-on error,warning "$deb"
echo
echo "Built $deb"
