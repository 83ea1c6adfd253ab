#!/usr/bin/env bash
# The installed suite, as the test run of the build checks it (argument: the
# build folder). The build is installed into a prefix of its own, which is
# then moved; the desktop's files are checked by their own validators; the
# road of the example frame runs headless on the programs of the moved
# prefix alone (no build folder on the path, no other data folder on
# $XDG_DATA_DIRS). The same prefix without its data files: each window
# program that needs them says "Niekompletna instalacja", ends non-zero and
# leaves the folder as it was (the section program writes only its
# hand-back file, for which a calling program waits).
set -euo pipefail
build="$(cd "${1:?folder budowy}" && pwd)"
zrodla="$(cd "$(dirname "$0")/.." && pwd)"
praca="$build/test-work/instalacja"
rm -rf "$praca"
mkdir -p "$praca/pusty" "$praca/dom"

blad() {
  echo "BŁĄD: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$praca/przed" >/dev/null
mv "$praca/przed" "$praca/po"
p="$praca/po"

for program in Tobrin6 Kalder6 Varnel6 Sekvio6 Vyr6; do
  [ -x "$p/bin/$program" ] || blad "brak programu bin/$program"
done
ls "$p"/lib*/libStrakon.so >/dev/null 2>&1 || blad "brak libStrakon.so w folderze bibliotek"
for plik in OPISY.POL TOBRIN6.HLP PROFILE.DAT Przekroj.bmp; do
  [ -s "$p/share/qd6/$plik" ] || blad "brak pliku danych share/qd6/$plik"
done
[ ! -e "$p/share/qd6/src" ] || blad "źródła danych zainstalowane w share/qd6"

wpisy=("$p"/share/applications/*.desktop)
[ "${#wpisy[@]}" -eq 5 ] || blad "wpisów pulpitu: ${#wpisy[@]}, oczekiwano 5"
for w in "${wpisy[@]}"; do
  desktop-file-validate "$w" || blad "niepoprawny wpis pulpitu $w"
  ikona=$(sed -n 's/^Icon=//p' "$w")
  [ -f "$p/share/icons/hicolor/scalable/apps/$ikona.svg" ] || blad "brak ikony SVG $ikona"
  for r in 16 32 48 256; do
    [ -f "$p/share/icons/hicolor/${r}x${r}/apps/$ikona.png" ] || blad "brak ikony ${r}x${r} $ikona"
  done
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$w")
  [ -x "$p/bin/$program" ] || blad "$w uruchamia $program, którego nie ma w bin/"
  # The class of the program's windows (WM_CLASS, the program's name), by
  # which a taskbar tells the programs apart.
  [ "$(sed -n 's/^StartupWMClass=//p' "$w")" = "$program" ] || blad "$w: StartupWMClass nie jest $program"
done
# Only the editor opens task files: the solver and the results program take
# a task from the editor and do not offer themselves for them.
[ "$(grep -l '^MimeType=.*application/x-qd6-zadanie' "${wpisy[@]}")" = "$p/share/applications/qd6-tobrin6.desktop" ] ||
  blad "typ zadania otwierają: $(grep -l '^MimeType=.*application/x-qd6-zadanie' "${wpisy[@]}" | xargs -n1 basename)"
for program in Tobrin6 Kalder6 Varnel6 Sekvio6 Vyr6; do
  [ -s "$p/share/man/man1/$program.1.gz" ] || blad "brak strony podręcznika $program.1.gz"
done
[ -s "$p/share/doc/qd6/copyright" ] && [ -s "$p/share/doc/qd6/changelog.gz" ] || blad "brak share/doc/qd6/copyright lub changelog.gz"

mime="$p/share/mime/packages/qd6.xml"
xmllint --noout "$mime" || blad "niepoprawny XML typu MIME"
XDG_DATA_DIRS="$p/share" XDG_DATA_HOME="$p/share" update-mime-database "$p/share/mime" 2>"$praca/mime.err" || blad "update-mime-database: $(cat "$praca/mime.err")"
! grep -q . "$praca/mime.err" || blad "update-mime-database: $(cat "$praca/mime.err")"
grep -qx '50:application/x-qd6-zadanie:\*\.ogl' "$p/share/mime/globs2" || blad "typ zadania nie rozpoznaje plików .OGL"
grep -q 'application/x-qd6-zadanie' "$p/share/applications/qd6-tobrin6.desktop" || blad "edytor nie otwiera zadań"
# The desktop's own answer: a task's .OGL is a task, opened by the editor
# (xdg-mime asks gio, as a GNOME session does; the cache of the entries as
# the package's trigger of desktop-file-utils makes it).
if command -v xdg-mime >/dev/null && command -v gio >/dev/null; then
  update-desktop-database "$p/share/applications" || blad "update-desktop-database"
  mkdir -p "$praca/mime_dom"
  # A task's general record; its type is told by the name.
  printf '\004' >"$praca/Zadanie.OGL"
  pulpit=(env -i "PATH=/usr/bin:/bin" "HOME=$praca/mime_dom" "XDG_CURRENT_DESKTOP=GNOME" "XDG_DATA_DIRS=$p/share"
          "XDG_DATA_HOME=$praca/pusty" "XDG_CONFIG_HOME=$praca/mime_dom/.config")
  typ=$("${pulpit[@]}" xdg-mime query filetype "$praca/Zadanie.OGL")
  [ "$typ" = application/x-qd6-zadanie ] || blad "xdg-mime: plik .OGL jest typu $typ"
  domyslny=$("${pulpit[@]}" xdg-mime query default application/x-qd6-zadanie)
  [ "$domyslny" = qd6-tobrin6.desktop ] || blad "xdg-mime: zadania otwiera $domyslny, nie edytor"
fi
[ -f "$p/share/icons/hicolor/scalable/mimetypes/application-x-qd6-zadanie.svg" ] || blad "brak ikony typu zadania"

# The road from the moved prefix, with nothing of the build around it.
czyste=(env -i "PATH=/usr/bin:/bin" "HOME=$praca/dom" "XDG_DATA_DIRS=$praca/pusty" "XDG_DATA_HOME=$praca/pusty")
"${czyste[@]}" QD6_BUILD_DIR="$praca" QD6_PROGRAMY="$p/bin" QD6_PRZYKLAD="$praca/przyklad" \
  bash "$zrodla/examples/run" --bez-budowania >"$praca/droga.out" 2>&1 || {
  cat "$praca/droga.out" >&2
  blad "droga przykładu z zainstalowanych programów"
}
[ -s "$praca/przyklad/RamaWyniki.BMP" ] || blad "brak rysunku wyników drogi"

# The same suite without its data files.
cp -a "$p" "$praca/bez_danych"
rm -rf "$praca/bez_danych/share/qd6"
for program in Tobrin6 Varnel6 Sekvio6 Vyr6; do
  folder="$praca/start_$program"
  mkdir -p "$folder"
  echo "nic" >"$folder/zostaje.txt"
  przed=$(cd "$folder" && ls -A)
  kod=0
  (cd "$folder" && "${czyste[@]}" QD6_UI=headless QT_QPA_PLATFORM=offscreen QD6_SCRIPT= \
    QD6_REGISTRY="$praca/rejestr_$program.ini" QD6_RUNTIME_DIR="$praca/run" \
    "$praca/bez_danych/bin/$program" "$folder/Rama") 2>"$praca/$program.err" || kod=$?
  [ "$kod" -ne 0 ] || blad "$program bez danych zakończył się kodem 0"
  grep -q "Niekompletna instalacja" "$praca/$program.err" || blad "$program bez danych: $(cat "$praca/$program.err")"
  po=$(cd "$folder" && ls -A | grep -vx SKV || true)
  [ "$po" = "$przed" ] || blad "$program bez danych zmienił folder: $po"
done
echo "Instalacja: programy, dane, wpisy pulpitu, ikony i typ MIME na miejscu; droga przykładu z przeniesionego prefiksu; bez danych: Niekompletna instalacja"
