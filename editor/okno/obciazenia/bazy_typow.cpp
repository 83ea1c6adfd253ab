#include "editor/okno/obciazenia/bazy_typow.h"

#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/plik_zadania.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/typy_linii.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "platform/pliki.h"

namespace qd6::edytor {

// Entry 4 is line loads, 5 pressures.
const char* const kFiltrPlikowFormy =
    "Podkład .DXF|*.dxf|Pliki tekstowe|*.txt|Opis podpór|*.slp|Opis liniowych|*.lin|Opis ciśnień|*.cis";

namespace {

namespace ob = obciazenia;

// One kind of base: its folder beside the task, the name offered by the
// save dialog, the file extension and the dialogs' filter entry.
struct RodzajBazy {
  const char* Folder;
  const char* Proponowana;
  const char* Rozszerzenie;
  int Filtr;
};
const RodzajBazy kLiniowe{"Baza_Liniowe", "Siły liniowe", ".LIN", 4};
const RodzajBazy kCisnienia{"Baza_Ciśnień", "Ciśnienia", ".CIS", 5};

// Every type of the task's file into its own base file, named by the type
// (after `nazwa` rewrote it in the list) in the folder where the save
// dialog was closed; an existing file only after "Tak". The task's file
// is not changed; the current folder is the same afterwards.
template <class T>
void ZapiszDoBazy(const Edytor& e, ui::SaveDialog& d, const PlikZadania& plik, const RodzajBazy& b, void (*nazwa)(const Edytor&, T&)) {
  std::vector<T> typy;
  if (!OdczytUdany(e, plik, plik.CzytajWszystkie(typy))) return;
  const std::string c = platform::GetCurrentFolder();
  const std::string baza = c + "/" + b.Folder;
  if (platform::FolderExists(baza)) static_cast<void>(platform::SetCurrentFolder(baza));  // the folder restored; one gone meanwhile leaves the current one
  else static_cast<void>(platform::CreateFolder(baza));  // a folder not made shows an empty list
  d.InitialDir = baza;
  d.FileName = b.Proponowana;
  d.FilterIndex = b.Filtr;
  if (d.Execute()) {
    const std::string tu = platform::GetCurrentFolder();
    for (T t : typy) {
      if (nazwa) nazwa(e, t);
      const std::string n = t.Opis.Tekst() + b.Rozszerzenie;
      // A name with a folder separator names no file of the base.
      if (n.find('/') != std::string::npos) {
        KomunikatEdytora(e, "BŁĄD", "Błąd zapisu pliku", n, "OK");
        continue;
      }
      const PlikZadania p(tu + "/" + n, sizeof(T));
      if (p.Istnieje() && !KomunikatEdytora(e, "INFORMACJA", "Opis: " + n + " już jest", "Zastąpić?", "Tak", "Nie"))
        continue;
      static_cast<void>(ZapisUdany(e, p, p.ZapiszWszystkie(std::vector<T>{t})));  // its message is shown
    }
  }
  static_cast<void>(platform::SetCurrentFolder(c));  // the folder restored; one gone meanwhile leaves the current one
}

// The task's types, then the first record of every base file of the folder
// where the open dialog was closed (all of them, not only the chosen one),
// in the listing's order; the task's file is rewritten with the whole list,
// after a cancel with its own types. A damaged task file is left as it is.
template <class T>
void CzytajZBazy(const Edytor& e, ui::OpenDialog& d, const PlikZadania& plik, const RodzajBazy& b) {
  std::vector<T> typy;
  if (!OdczytUdany(e, plik, plik.CzytajWszystkie(typy))) return;
  const std::string c = platform::GetCurrentFolder();
  d.InitialDir = c + "/" + b.Folder;
  d.FileName.clear();
  d.FilterIndex = b.Filtr;
  if (d.Execute()) {
    const std::string tu = platform::GetCurrentFolder();
    for (const std::string& n : platform::FindFiles(tu + "/*" + b.Rozszerzenie)) {
      const PlikZadania p(tu + "/" + n, sizeof(T));
      T t{};
      // A file shorter than one record holds no type.
      if (p.Czytaj(0, t) == StanPliku::Ok) typy.push_back(t);
    }
  }
  static_cast<void>(platform::SetCurrentFolder(c));  // the folder restored; one gone meanwhile leaves the current one
  static_cast<void>(ZapisUdany(e, plik, plik.ZapiszWszystkie(typy)));  // its message is shown
}

}  // namespace

void NazwaTypuLiniiWBazie(const Edytor& e, TTypLinii& t) {
  // Each addition is cut at the 40 characters of the name.
  auto dopisz = [&t](const std::string& s) { t.Opis.Ustaw(t.Opis.Tekst() + s); };
  switch (t.Rodzaj) {
    case ob::rlCiezar: t.Opis.Ustaw("Ciężar"); break;
    case ob::rlSnieg: t.Opis.Ustaw("Śnieg"); break;
    case ob::rlLod: t.Opis.Ustaw("Lód"); break;
    case ob::rlWiatr: t.Opis.Ustaw("Wiatr"); break;
    default: break;
  }
  dopisz("_");
  if (t.Rodzaj == ob::rlLod) return;
  const char* osie = t.Rodzaj == ob::rlWiatr ? "xyz" : "XYZ";
  for (int k = 0; k < 3; ++k)
    if (t.PoczatekSily[k] != 0)
      dopisz(std::string("p") + osie[k] + "=" + FormatujWartosc(e.Liczby, 0, 4, 2, t.PoczatekSily[k]) + "_");
}

BazyTypowOkna::BazyTypowOkna(TFormDane& okno, Edytor& e)
    : CzytajLin(&okno.ObciazeniaStatyczne->PopupMenuSilyL, "CzytajLin", "Czytaj z bazy"),
      ZapiszLin(&okno.ObciazeniaStatyczne->PopupMenuSilyL, "ZapiszLin", "Zapisz do bazy"),
      CzytajCis(&okno.ObciazeniaStatyczne->PopupMenuCis, "CzytajCis", "Czytaj z bazy"),
      ZapiszCis(&okno.ObciazeniaStatyczne->PopupMenuCis, "ZapiszCis", "Zapisz do bazy"),
      SaveDialog(&okno, "SaveDialog"),
      OpenDialog(&okno, "OpenDialog"),
      okno_(okno),
      e_(e) {
  SaveDialog.Filter = kFiltrPlikowFormy;
  OpenDialog.Filter = kFiltrPlikowFormy;
  CzytajLin.OnClick = [this](ui::Component*) { CzytajLinClick(); };
  ZapiszLin.OnClick = [this](ui::Component*) { ZapiszLinClick(); };
  CzytajCis.OnClick = [this](ui::Component*) { CzytajCisClick(); };
  ZapiszCis.OnClick = [this](ui::Component*) { ZapiszCisClick(); };
  ui::PopupMenu& l = okno.ObciazeniaStatyczne->PopupMenuSilyL;
  poprzedniL_ = l.OnPopup;
  l.OnPopup = [this](ui::Component* s) {
    if (poprzedniL_) poprzedniL_(s);
    const Edytor& e = okno_.e_;
    const bool M = okno_.SpeedButtonMenu.Down();
    // Reading types into the task is editing: not while loads are only shown.
    const bool pokaz = e.AktualnySchemat > 0 && e.Tryb == TrybSchematu::Pokaz;
    CzytajLin.SetVisible(M && !pokaz);
    ZapiszLin.SetVisible(M && okno_.e_.Pliki().TYL.Istnieje());
  };
  ui::PopupMenu& c = okno.ObciazeniaStatyczne->PopupMenuCis;
  poprzedniC_ = c.OnPopup;
  c.OnPopup = [this](ui::Component* s) {
    if (poprzedniC_) poprzedniC_(s);
    Edytor& e = okno_.e_;
    const bool M = okno_.SpeedButtonMenu.Down();
    CzytajCis.SetVisible(M && !TylkoPokazObciazen(e));
    ZapiszCis.SetVisible(M && e_.TypModelu() == TypModeluZadania::Plyta && e_.Pliki().TYC.Istnieje());
  };
}

void BazyTypowOkna::ZapiszLinClick() {
  ZapiszDoBazy<TTypLinii>(e_, SaveDialog, okno_.e_.Pliki().TYL, kLiniowe, &NazwaTypuLiniiWBazie);
}

void BazyTypowOkna::CzytajLinClick() { CzytajZBazy<TTypLinii>(e_, OpenDialog, okno_.e_.Pliki().TYL, kLiniowe); }

void BazyTypowOkna::ZapiszCisClick() {
  ZapiszDoBazy<TTypObcCiaglego>(e_, SaveDialog, okno_.e_.Pliki().TYC, kCisnienia, nullptr);
}

void BazyTypowOkna::CzytajCisClick() {
  CzytajZBazy<TTypObcCiaglego>(e_, OpenDialog, okno_.e_.Pliki().TYC, kCisnienia);
}

}  // namespace qd6::edytor
