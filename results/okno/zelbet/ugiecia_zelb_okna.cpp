// The serviceability deflections of reinforced-concrete plates in the
// results window.
#include "results/okno/zelbet/ugiecia_zelb_okna.h"

#include <algorithm>

#include "komunikaty/komunikat_sufler.h"
#include "common/naglowek_zadania.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "common/rodzaj_obliczen.h"
#include "common/zadanie.h"
#include "platform/pliki.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_skurcz.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pasmo.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"
#include "results/design/zelbet_plyt/zelbet_plyt_skurcz.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/listy/otwieracze.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/warstwy.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormPasmo::TFormPasmo(int& wybor) : Form("TFormPasmo") {
  SetCaption("Metoda pasma");
  SetBorderStyle(ui::bsDialog);
  const struct {
    ui::SpeedButton* b;
    const char* napis;
    const char* podpowiedz;
    int wybor;
  } przyciski[] = {{&SpeedButtonNowe, "Nowe miejsce", "Wybór nowego miejsca", 1},
                   {&SpeedButtonLista, "Lista", "Pokazanie zestawienia", 2},
                   {&SpeedButtonRys, "Rysuj", "Rysowanie przebiegu", 3},
                   {&SpeedButtonKoniec, "Zakończ", "Zakończenie działań", 4}};
  for (const auto& p : przyciski) {
    p.b->SetCaption(p.napis);
    p.b->SetHint(p.podpowiedz);
    p.b->OnClick = [this, &wybor, k = p.wybor](ui::Component*) {
      wybor = k;
      SetModalResult(1);
    };
  }
  // The four steps side by side, each at least 80 pixels wide.
  auto krok = [](ui::SpeedButton& b) { return ui::Item(&b).MinWidth(80); };
  ui::Describe(*this, {ui::Row{krok(SpeedButtonNowe), krok(SpeedButtonLista), krok(SpeedButtonRys), krok(SpeedButtonKoniec)}});
}

namespace {

constexpr const char* kWarstwy[5][2] = {{"MaksimumUg", "Maksimum"},
                                        {"DolneXUg", "Dolne X"},
                                        {"DolneYUg", "Dolne Y"},
                                        {"GorneXUg", "Górne X"},
                                        {"GorneYUg", "Górne Y"}};
constexpr const char* kOpisy[4][2] = {
    {"BezOpisuUgPl", "Bez opisu"}, {"RzadkoUgPl", "Rzadko"}, {"NormalnieUgPl", "Normalnie"}, {"GestoUgPl", "Gęsto"}};
constexpr std::uint8_t kOdstepyUgieciaZelbOkna[4] = {0, 50, 20, 5};

}  // namespace

UgieciaZelbOkna::UgieciaZelbOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno), Menu(okno, "PopupMenuUgZelb") {
  Zbuduj();
  Okno.SpeedButtonUg.OnClick = [this](ui::Component*) { SpeedButtonUgClick(); };
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    if (w_.ZelbetPlyt.MapaRys.TrybPasma) ZakonczPasmo();
    if (zakoncz) zakoncz(c);
  };
}

UgieciaZelbOkna::~UgieciaZelbOkna() = default;

void UgieciaZelbOkna::Zbuduj() {
  TPasmo& p = w_.ZelbetPlyt.Pasmo;
  for (int k = 1; k <= 4; ++k)
    Menu.Dodaj(nullptr, kWarstwy[k][0], kWarstwy[k][1], 1)->OnClick = [this, &p, k](ui::Component*) {
      p.Warstwa = k;
      WyborPunktuUgClick();
    };
  Menu.Dodaj(nullptr, kWarstwy[0][0], kWarstwy[0][1], 1)->OnClick = [this, &p](ui::Component*) {
    p.Warstwa = 0;
    WyborPunktuUgClick();
  };
  Menu.Dodaj(nullptr, "N1", "-");
  Menu.Dodaj(nullptr, "MapyUgZ", "Mapy", 2)->OnClick = [this, &p](ui::Component*) {
    p.Mapy = true, p.Izolinie = p.Liczby = false;
    WyborPunktuUgClick();
  };
  Menu.Dodaj(nullptr, "IzolinieUgZ", "Izolinie", 2)->OnClick = [this, &p](ui::Component*) {
    p.Izolinie = true, p.Mapy = p.Liczby = false;
    WyborPunktuUgClick();
  };
  Menu.Dodaj(nullptr, "LiczbyUgZ", "Liczby", 2)->OnClick = [this, &p](ui::Component*) {
    p.Liczby = true, p.Mapy = p.Izolinie = false;
    WyborPunktuUgClick();
  };
  ui::MenuItem* opis = Menu.Dodaj(nullptr, "OpisIzoliniiUgZ", "Opis izolinii");
  for (int k = 0; k < 4; ++k)
    Menu.Dodaj(opis, kOpisy[k][0], kOpisy[k][1], 3)->OnClick = [this, &p, k](ui::Component*) {
      p.OdstepOpisow = kOdstepyUgieciaZelbOkna[k];
      w_.Plaskie.Menu.OdstepOpisowIzolinii = kOdstepyUgieciaZelbOkna[k];
      ZaznaczMenu();
      Okno.PaintBoxSzkicPaint();
    };
  Menu.Dodaj(nullptr, "N2", "-");
  Menu.Dodaj(nullptr, "MetodaPasmaWst", "Metoda pasma")->OnClick = [this](ui::Component*) { UgieciaPlytyZarysowanej(); };
  ui::MenuItem* pasmo = Menu.Dodaj(nullptr, "MetodaPasma", "Metoda pasma");
  Menu.Dodaj(pasmo, "ZalozeniaUg", "Założenia..")->OnClick = [this](ui::Component*) { UgieciaPlytyZarysowanej(); };
  Menu.Dodaj(pasmo, "WyborPunktuUg", "Wybór miejsca")->OnClick = [this](ui::Component*) { WyborPunktuUgClick(); };
  Menu.Dodaj(nullptr, "MetodaIteracyjna", "Metoda iteracyjna")->OnClick = [this](ui::Component*) { UgieciaIterClick(); };
  Menu.Dodaj(nullptr, "UgieciaOdSkurczu", "Ugięcia od skurczu")->OnClick = [this](ui::Component*) {
    UruchomUgieciaOdSkurczu();
  };
}

void UgieciaZelbOkna::ZaznaczMenu() {
  const TPasmo& p = w_.ZelbetPlyt.Pasmo;
  for (int k = 0; k <= 4; ++k) Pozycja(kWarstwy[k][0])->SetChecked(p.Warstwa == k);
  Pozycja("MapyUgZ")->SetChecked(p.Mapy);
  Pozycja("IzolinieUgZ")->SetChecked(p.Izolinie);
  Pozycja("LiczbyUgZ")->SetChecked(p.Liczby);
  Pozycja("OpisIzoliniiUgZ")->SetVisible(p.Izolinie);
  for (int k = 0; k < 4; ++k) Pozycja(kOpisy[k][0])->SetChecked(w_.Plaskie.Menu.OdstepOpisowIzolinii == kOdstepyUgieciaZelbOkna[k]);
}

void UgieciaZelbOkna::SpeedButtonUgClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  if (Okno.Powierzchnie && Okno.Powierzchnie->Zelbet) Okno.Powierzchnie->Zelbet->PanelZestaw.SetVisible(false);
  Okno.PanelSklad.SetVisible(false);
  s.ElementyBledne.clear();
  Okno.PunktMenu = ui::Mouse().CursorPos();
  if (w_.TypModelu() == TypModeluZadania::Plyta) {
    // Every shown element needs a design place.
    std::vector<TZbrojeniePlyty> zbp;
    static_cast<void>(CzytajPlik(w_, w_.Plik("ZBP", sizeof(TZbrojeniePlyty)), zbp));  // its message is shown
    for (std::size_t i = 0; i < zbp.size(); ++i)
      if (zbp[i].Miejsce == 0 && ElementPlaskiWidoczny(w_, static_cast<std::int32_t>(i + 1))) {
        Komunikat(w_, "UWAGA", "Są miejsca bez zbrojenia");
        return;
      }
  }
  const RodzajObliczenZadania rodzaj = RodzajObliczen(w_.NaglowekZadania);
  if (Okno.SpeedButtonMenu.Down()) {
    if (rodzaj == RodzajObliczenZadania::StatykaLiniowa)
      MenuUgiecZelbetu();
    else if (rodzaj == RodzajObliczenZadania::PlytaZarysowana)
      UgieciaIterClick();
  } else if (w_.Plik("RYP", sizeof(TRysaPlyty)).Istnieje()) {
    MenuUgiecZelbetu();
  } else {
    UgieciaPlytyZarysowanej();
  }
}

void UgieciaZelbOkna::MenuUgiecZelbetu() {
  const bool plyta = w_.TypModelu() == TypModeluZadania::Plyta;
  for (ui::SpeedButton* b : {&Okno.SpeedButtonZelbet, &Okno.SpeedButtonRysy, &Okno.SpeedButtonSlup})
    b->GetFont().Color = ui::clBlue;
  Okno.SpeedButtonUg.GetFont().Color = ui::clPurple;
  const bool ryp = w_.Plik("RYP", sizeof(TRysaPlyty)).Istnieje();
  const bool uwarstwione = w_.NaglowekZadania.RodzajPodloza == 1;
  Pozycja("MetodaPasmaWst")->SetVisible(plyta && !ryp);
  Pozycja("MetodaPasma")->SetVisible(plyta && ryp);
  Pozycja("MetodaIteracyjna")->SetVisible(!uwarstwione && Okno.SpeedButtonMenu.Down());
  Pozycja("UgieciaOdSkurczu")
      ->SetVisible(!uwarstwione && NormaENZelbetu(w_) &&
                   (ryp || w_.Plik("RYS", sizeof(TRysaTarczy)).Istnieje()) && Okno.SpeedButtonMenu.Down());
  Okno.PanelLegenda.SetCursor(ui::crDefault);
  if (!UgieciaSGU(w_)) {
    Okno.PaintBoxSzkicPaint();
    return;
  }
  ZaznaczMenu();
  Menu.Menu.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

void UgieciaZelbOkna::UgieciaIterClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  if (RodzajObliczen(w_.NaglowekZadania) == RodzajObliczenZadania::StatykaWielokrotna) {
    Komunikat(w_, "UWAGA", "W zadaniu ze zmienną strukturą", "nie liczy ugięć w stanie zarysowanym");
    return;
  }
  s.MapaRys.TrybPasma = false;
  // The command's crack data dialogs (its own and that of the derived
  // analyses) offer the printout of the data while it runs; no other
  // opener sees the mode.
  struct Tryb {
    bool& b;
    ~Tryb() { b = false; }
  } tryb{s.MapaRys.TrybMetodyIteracyjnej = true};
  if (!w_.Plik("RYP", sizeof(TRysaPlyty)).Istnieje() && !DaneUgiecPlyty(w_)) return;
  w_.Rysunek.TrybOsiadania = false;
  if (!SprawdzZbrojenieDoUgiec(w_)) return;
  Okno.PaintBoxSzkicPaint();
  // The derived task of the iterative run, in the form of the cracked-plate
  // deflections; the solver takes it.
  w_.Rysunek.TrybZarysowania = true;
  if (Okno.Warianty->WybierzPrzypadekPochodny()) Okno.UruchomObliczenia();
}

void UgieciaZelbOkna::UruchomZadaniePochodne(const std::string& sciezka) {
  std::string katalog, nazwa;
  RozbierzSciezkeZadania(sciezka, katalog, nazwa);
  if (!katalog.empty()) {
    if (!platform::SetCurrentFolder(katalog)) {
      Komunikat(w_, "BŁĄD", "Nie ma takiego katalogu", katalog);
      return;
    }
    Okno.KatalogZadania = platform::GetCurrentFolder();
  }
  Okno.NazwaZadania = nazwa;
  Okno.UruchomObliczenia();
}

void UgieciaZelbOkna::UruchomUgieciaOdSkurczu() {
  const std::string sciezka = w_.Folder.empty() ? w_.NazwaZadania : w_.Folder + "/" + w_.NazwaZadania;
  TFormUgSkurcz d(w_, sciezka, [this] {
    if (Okno.ListaSkladowychWariantu) Okno.ListaSkladowychWariantu();
  });
  if (PokazDialogWMiejscu(w_, d) != ui::mrOk) return;
  if (!ZapiszZadanieSkurczu(w_, d.DaneUgiecSkurczu)) return;
  // The derived task becomes the current one and the solver takes it.
  UruchomZadaniePochodne(d.DaneUgiecSkurczu.NazwaZadania.Tekst());
}

void UgieciaZelbOkna::UgieciaPlytyZarysowanej() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  if (w_.Plik("RYP", sizeof(TRysaPlyty)).Istnieje()) (void)CzytajRysyMiejsca(w_, "RYP", 1);  // a record the file does not hold leaves the data as they were
  s.MapaRys.TrybPasma = true;
  Okno.UstawDostepPrzyciskow(false);
  const bool ok = DaneUgiecPlyty(w_);
  Okno.UstawDostepPrzyciskow(true);
  if (ok) {
    WyborPunktuUgClick();
    return;
  }
  Okno.PanelLegenda.SetVisible(false);
  Okno.PanelWLegenda.SetVisible(false);
  s.MapaRys.TrybPasma = false;
  Okno.PaintBoxSzkicPaint();
}

void UgieciaZelbOkna::WyborPunktuUgClick() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Metoda pasma");
  ZaznaczMenu();
  w_.ZelbetPlyt.MapaRys.TrybPasma = true;
  if (!WspolczynnikiPasma(w_)) {
    w_.ZelbetPlyt.MapaRys.TrybPasma = false;
    Okno.PaintBoxSzkicPaint();
    return;
  }
  if (!w_.Warstwa.Sztywnosc) {
    Okno.ZamknijWynikiWidoku();
    WlaczWarstwe(w_.Warstwa, WarstwaRysunku::Sztywnosc);
    w_.Warstwa.ModelUgiety = false;
  }
  StartWyboruWezlaPasma();
}

void UgieciaZelbOkna::StartWyboruWezlaPasma() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TPasmo& p = s.Pasmo;
  s.MapaRys.WarstwaRysAktywna = false;
  s.MapaRys.TrybPasma = true;
  p.ElementWplywu = p.WezelUgiecia = 0;
  p.WyborWezla = true, p.WyborElementu = false;
  Okno.IkonyWezlow.SetChecked(true);
  w_.Rysunek.Pokaz.IkonyWezlow = true;
  Okno.ZacznijWyborWezlow(CelWyboru::Brak, Okno.OknoWybor, "Wybierz węzeł");
  Okno.SpeedButtonRys.SetEnabled(false);
}

bool UgieciaZelbOkna::Mysz(bool wDol, ui::MouseButton b, int x, int y) {
  TPasmo& p = w_.ZelbetPlyt.Pasmo;
  if (!w_.ZelbetPlyt.MapaRys.TrybPasma || !(p.WyborWezla || p.WyborElementu) || !w_.Rysunek.WyborWToku ||
      b != ui::mbLeft)
    return false;
  ui::TRect okno{};
  if (!przeciagane_.Mysz(wDol, x, y, okno)) return true;
  if (p.WyborWezla) {
    const std::vector<std::int32_t> wezly = NumeryPozycji(WyborWezlowOknem(w_, okno, false));
    if (!wezly.empty()) WybierzWezelPasma(wezly.front());
    return true;
  }
  // Only the elements of the places without an overloaded layer can be
  // the place of influence.
  for (std::int32_t e : WyborOknem(w_, okno, RodzajWyboru::Plaskie)) {
    const auto& z = w_.ZelbetPlyt.ZbrojenieWPunktach;
    if (e < 1 || e > static_cast<std::int32_t>(z.size())) continue;
    const TZbrojeniePlyty& r = z[static_cast<std::size_t>(e - 1)];
    if (r.Miejsce == 0 || r.Pola[0] < 0 || r.Pola[1] < 0 || r.Pola[2] < 0 || r.Pola[3] < 0) continue;
    UgieciePasma(e);
    break;
  }
  return true;
}

void UgieciaZelbOkna::WybierzWezelPasma(std::int32_t n) {
  TPasmo& p = w_.ZelbetPlyt.Pasmo;
  wyniki::WybierzWezelPasma(w_, n);
  w_.Rysunek.ZbiorWyboru.clear();
  Okno.IkonyWezlow.SetChecked(false);
  w_.Rysunek.Pokaz.IkonyWezlow = false;
  w_.Rysunek.WyborWezla = false;
  p.WyborWezla = false, p.WyborElementu = true;
  w_.Rysunek.KomunikatRysunku = "Wybierz miejsce wpływu na ugięcie";
  Okno.PaintBoxSzkicPaint();
}

void UgieciaZelbOkna::UgieciePasma(std::int32_t e) {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TPasmo& p = s.Pasmo;
  if (!wyniki::UgieciePasma(w_, e)) return;
  p.WyborElementu = false;
  w_.Rysunek.KomunikatRysunku.clear();
  w_.Rysunek.WyborWToku = false;
  Okno.PaintBoxSzkicPaint();
  p.WynikPasma = 1;
  {
    TFormPasmo f(p.WynikPasma);
    PrzygotujDialog(w_, f);
    (void)f.ShowModal();  // the dialog acts through its own buttons
    MiejsceDialogow(w_) = {f.Left(), f.Top()};
  }
  switch (p.WynikPasma) {
    case 2:
      ListaPasma(w_);
      Okno.SpeedButtonRys.SetEnabled(true);
      // "Zamknij" of the summary arms the pick of the next node by this
      // switch.
      w_.Listy.TrybListyPasma = true;
      if (s.Okno.PokazZestawienie) s.Okno.PokazZestawienie();
      w_.Listy.TrybListyPasma = false;
      break;
    case 3:
      // The course is drawn for the variant of the crack data.
      if (s.RysaPlyty.Wariant >= 1 && s.RysaPlyty.Wariant <= w_.LiczbaWariantow()) w_.BiezacyWariant = s.RysaPlyty.Wariant;
      Okno.SpeedButtonRys.SetEnabled(true);
      Okno.SpeedButtonRys.Click();
      break;
    case 4:
      Okno.SpeedButtonZakoncz.Click();
      return;
    default: break;
  }
  StartWyboruWezlaPasma();
}

void UgieciaZelbOkna::ZakonczPasmo() {
  TPasmo& p = w_.ZelbetPlyt.Pasmo;
  w_.ZelbetPlyt.MapaRys.TrybPasma = false;
  p.WyborWezla = p.WyborElementu = false;
  przeciagane_.Przerwij();
  w_.Rysunek.WyborWezla = false;
  Okno.IkonyWezlow.SetChecked(false);
  w_.Rysunek.Pokaz.IkonyWezlow = false;
  Okno.SpeedButtonRys.SetEnabled(true);
  Okno.PokazMenuWyboru(false);
}

namespace {

const ui::FormRegistration kRejestracjaPasma{"Varnel6", "TFormPasmo", [] {
  return ui::MakeSample<int>([](int& wybor) { return std::make_unique<TFormPasmo>(wybor); });
}};

}  // namespace

}  // namespace qd6::wyniki
