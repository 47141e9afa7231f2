#!/usr/bin/env bash
# Runs the README's test command in a fresh minimal root of another Debian release, made with
# debootstrap from the mirror this machine's apt uses, starting from a clone of this repository's
# committed state. Nothing is kept between runs, so a missing install step shows.
# Usage: scripts/test-in-debian.sh release [flavour...]   e.g. test-in-debian.sh trixie release
# Needs root (debootstrap and chroot); DEBIAN_MIRROR overrides the mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
release=${1:?usage: test-in-debian.sh release [flavour...]}
shift
flavours=("$@")

if [[ $(id -u) -ne 0 ]]; then
    exec sudo --preserve-env=DEBIAN_MIRROR "$0" "$release" "${flavours[@]}"
fi
scripts/install-deps.sh debian-root

# The first Debian archive (not its security archive) named in apt's sources.
apt_mirror() {
    local sources=()
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        if [[ -f "$file" ]]; then sources+=("$file"); fi
    done
    awk '/^URIs:/ { for (i = 2; i <= NF; i++) print $i }
         /^deb / { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/) { print $i; break } }' \
        "${sources[@]}" | grep -m 1 -E '/debian/?$' || true
}
mirror=${DEBIAN_MIRROR:-$(apt_mirror)}
[[ -n "$mirror" ]] || { echo "no Debian mirror in apt's sources; set DEBIAN_MIRROR" >&2; exit 1; }

root=$(mktemp -d /var/tmp/quirlpad-"$release".XXXXXX)
chmod 755 "$root" # it is the root folder inside, which every user must be able to enter
cleanup() {
    for mount in dev proc sys; do
        umount --recursive --lazy "$root/$mount" 2>/dev/null || true
    done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "== debootstrap $release from $mirror"
debootstrap --variant=minbase --include=git,ca-certificates,sudo "$release" "$root" "$mirror" \
    > "$root.debootstrap.log" 2>&1 || { cat "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
echo "== debootstrap took $SECONDS s"
# The root is thrown away after the run: dpkg need not wait for each file to reach the disk.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/quirlpad-unsafe-io"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
# A slave copy, so that unmounting it never reaches the machine's own /dev.
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"

git clone --quiet --no-hardlinks "$PWD" "$root/root/quirlpad"
echo "== ./scripts/test.sh ${flavours[*]} in Debian $release"
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    bash -c "cd /root/quirlpad && ./scripts/test.sh ${flavours[*]}"
