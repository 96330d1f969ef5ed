#!/usr/bin/env bash
# The installer and its winget manifest, from the portable folder:
#   scripts/windows-msi.sh DIST_DIR VERSION
# DIST_DIR/kelvane-VERSION-win64.msi (packaging/windows/kelvane.wxs, with every file of
# DIST_DIR/kelvane-win64/ as a component, built by wixl) and DIST_DIR/winget/ (the manifests of
# packaging/winget/ with the version and the installer's SHA-256 filled in).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
dist=$(cd "$1" && pwd)
version=$2
msi=$dist/kelvane-$version-win64.msi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One component per file, generated from the folder as it is (sorted: the same folder gives the
# same installer tables).
(cd "$dist" && find kelvane-win64 -type f | LC_ALL=C sort |
    wixl-heat -p kelvane-win64/ --component-group Payload --var var.SourceDir \
        --directory-ref INSTALLDIR --win64) >"$work/payload.wxs"
# Windows Installer removes on uninstall only the folders it is told to: each folder of the
# installation gets a component of its own that removes it (its key a value under the user's key,
# as a per-user component's is), so that nothing is left behind.
{
    echo '<?xml version="1.0" encoding="utf-8"?>'
    echo '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi"><Fragment>'
    folders=(INSTALLDIR $(grep -o '<Directory Id="[^"]*"' "$work/payload.wxs" | cut -d'"' -f2))
    for folder in "${folders[@]}"; do
        guid=$(printf '%s' "Kelvane folder $folder" | md5sum | cut -c1-32 |
            sed -E 's/(.{8})(.{4})(.{4})(.{4})(.{12})/\1-\2-\3-\4-\5/')
        echo "<DirectoryRef Id=\"$folder\"><Component Id=\"rm$folder\" Guid=\"$guid\" Win64=\"yes\">"
        echo "<RemoveFolder Id=\"rf$folder\" On=\"uninstall\"/>"
        echo "<RegistryValue Root=\"HKCU\" Key=\"Software\\Kelvane\\Installer\\Folders\" Name=\"$folder\" Type=\"integer\" Value=\"1\" KeyPath=\"yes\"/>"
        echo "</Component></DirectoryRef>"
    done
    echo '<ComponentGroup Id="Folders">'
    for folder in "${folders[@]}"; do
        echo "<ComponentRef Id=\"rm$folder\"/>"
    done
    echo '</ComponentGroup></Fragment></Wix>'
} >"$work/folders.wxs"

rm -f "$msi"
# wixl takes the files' paths relative to where it runs.
ln -s "$dist/kelvane-win64" "$work/kelvane-win64"
cp "$root/assets/icon/icon.ico" "$work/kelvane.ico"
cp "$root/packaging/windows/kelvane.wxs" "$work/kelvane.wxs"
(cd "$work" && wixl -a x64 -D Version="$version" -D SourceDir=kelvane-win64 -D Win64=yes \
    -D IconFile=kelvane.ico -o "$msi" kelvane.wxs payload.wxs folders.wxs)

# The winget manifests of this version, beside the installer. Where the release is published is
# the release's to say (KELVANE_RELEASE_URL, the installer's address, @VERSION@ standing for the
# version); the default is a placeholder that winget's validation rejects.
sha256=$(sha256sum "$msi" | cut -d' ' -f1 | tr '[:lower:]' '[:upper:]')
product_code=$(msiinfo export "$msi" Property | sed -n 's/^ProductCode\t\(.*\)\r\?$/\1/p')
[[ -n $product_code ]] || { echo "the installer has no product code" >&2; exit 1; }
url=${KELVANE_RELEASE_URL:-https://example.invalid/kelvane/@VERSION@/kelvane-@VERSION@-win64.msi}
url=${url//@VERSION@/$version}
rm -rf "$dist/winget"
mkdir -p "$dist/winget"
for template in "$root"/packaging/winget/*.yaml.in; do
    name=$(basename "$template" .in)
    sed -e "s|@VERSION@|$version|g" -e "s|@SHA256@|$sha256|g" -e "s|@URL@|$url|g" \
        -e "s|@PRODUCT_CODE@|$product_code|g" "$template" >"$dist/winget/$name"
done
echo "$msi ($(du -h "$msi" | cut -f1))"
