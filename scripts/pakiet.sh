#!/usr/bin/env bash
# The Debian package of the suite, made by CPack from the finished build
# (argument: the build folder, build/ by default; nothing is compiled
# again), and a look at what it holds: the programs, the library, the data
# files, the desktop entries, icons and the MIME type, the documents Debian
# asks for (copyright, changelog, a manual page of each program), libc's
# ldconfig trigger for libStrakon.so and no maintainer scripts, and run-time
# dependencies only; then lintian, when it is installed, which must report
# no error. Prints the package's path and how long packing and the check
# took.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"
poczatek=$(date +%s%N)
rm -f "$build"/qd6_*.deb
(cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1) || {
  cat "$build/cpack.log" >&2
  exit 1
}
deb=$(ls "$build"/qd6_*.deb)
czas=$(( ($(date +%s%N) - poczatek) / 1000000 ))

blad() {
  echo "BŁĄD pakietu $deb: $*" >&2
  exit 1
}

zawartosc=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for plik in ./usr/bin/Tobrin6 ./usr/bin/Kalder6 ./usr/bin/Varnel6 ./usr/bin/Sekvio6 ./usr/bin/Vyr6 \
            ./usr/share/qd6/OPISY.POL ./usr/share/qd6/TOBRIN6.HLP ./usr/share/qd6/PROFILE.DAT ./usr/share/qd6/Przekroj.bmp \
            ./usr/share/applications/qd6-vyr6.desktop ./usr/share/applications/qd6-tobrin6.desktop \
            ./usr/share/applications/qd6-kalder6.desktop ./usr/share/applications/qd6-varnel6.desktop \
            ./usr/share/applications/qd6-sekvio6.desktop ./usr/share/mime/packages/qd6.xml \
            ./usr/share/icons/hicolor/scalable/apps/qd6-vyr6.svg ./usr/share/icons/hicolor/48x48/apps/qd6-vyr6.png \
            ./usr/share/icons/hicolor/scalable/mimetypes/application-x-qd6-zadanie.svg \
            ./usr/share/doc/qd6/copyright ./usr/share/doc/qd6/changelog.gz \
            ./usr/share/man/man1/Tobrin6.1.gz ./usr/share/man/man1/Kalder6.1.gz ./usr/share/man/man1/Varnel6.1.gz \
            ./usr/share/man/man1/Sekvio6.1.gz ./usr/share/man/man1/Vyr6.1.gz; do
  grep -qxF "$plik" <<<"$zawartosc" || blad "brak $plik"
done
grep -qE '^\./usr/lib/([^/]+/)?libStrakon\.so$' <<<"$zawartosc" || blad "brak libStrakon.so"
! grep -qE '_tests$|/tests/|gtest|benchmark' <<<"$zawartosc" || blad "pakiet zawiera testy"

sterowanie="$build/pakiet-sterowanie"
rm -rf "$sterowanie"
dpkg-deb --control "$deb" "$sterowanie"
grep -qx 'activate-noawait ldconfig' "$sterowanie/triggers" 2>/dev/null || blad "brak wyzwalacza ldconfig"
for s in preinst postinst prerm postrm; do
  [ ! -e "$sterowanie/$s" ] || blad "pakiet ma skrypt $s"
done
biblioteka="$build/pakiet-biblioteka"
rm -rf "$biblioteka"
dpkg-deb --extract "$deb" "$biblioteka"
readelf -d "$biblioteka"/usr/lib/libStrakon.so 2>/dev/null | grep -q 'NEEDED.*\[libc\.so' ||
  blad "libStrakon.so nie jest skonsolidowana z libc"
rm -rf "$biblioteka" "$sterowanie"

zaleznosci=$(dpkg-deb --field "$deb" Depends)
for z in libqt6widgets6 libqt6gui6 libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core libopenblas0-pthread; do
  grep -q "$z" <<<"$zaleznosci" || blad "brak zależności $z ($zaleznosci)"
done
! grep -qE 'gtest|gmock|benchmark|xvfb|xdotool|openbox|poppler|-dev\b' <<<"$zaleznosci" || blad "zależności narzędzi testów: $zaleznosci"
# Lintian, where it is installed (scripts/build.sh installs it): its errors
# fail the package; its warnings are printed.
if command -v lintian >/dev/null; then
  poczatek=$(date +%s%N)
  lintian --fail-on error "$deb" >"$build/lintian.log" 2>&1 ||
    { cat "$build/lintian.log" >&2; blad "lintian zgłasza błędy"; }
  grep -v "root privileges" "$build/lintian.log" || true
  czas="$czas ms, lintian $(( ($(date +%s%N) - poczatek) / 1000000 ))"
fi
echo "Pakiet: $deb (pakowanie $czas ms)"
