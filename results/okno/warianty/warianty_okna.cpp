// The variant buttons of the results window: the variant menu with its added
// variants (define, list components, delete), the EN combinations, the
// leading components and the radio marks of the envelope modes. The envelope
// menu itself is in menu_obwiedni_okna.cpp.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "komunikaty/komunikat_sufler.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "results/odswiezanie.h"
#include "results/warstwy_plaskie.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/menu_wariantow_wspolne.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/grunt/naprezenia_gruntu.h"
#include "results/kombinacje_en.h"
#include "results/okno/grunt/grunt_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/zelbet/rysy_okna.h"
#include "results/opis_wariantu.h"
#include "results/warianty.h"
#include "results/warianty_dodane.h"
#include "results/warstwy_plaskie.h"
#include "results/widok.h"
#include "results/zestawy_atrybutow.h"

namespace qd6::wyniki {

namespace {

bool MaterialRys(const Wyniki& w) {
  std::vector<TMaterial> mat;
  static_cast<void>(CzytajPlik(w, w.Plik("MAT", sizeof(TMaterial)), mat));  // its message is shown
  return std::any_of(mat.begin(), mat.end(), [](const TMaterial& m) { return BetonWymiarowany(m.Rodzaj); });
}

}  // namespace

WariantyOkna::WariantyOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno), Forma(okno) {}

WariantyOkna::~WariantyOkna() = default;

void TFormWyniki::OdswiezWariant() {
  Wyniki& w = w_;
  warianty::PorzucWyniki(w);
  OpiszWariant();
  // Under the soil grid the soil values of the new variant are shown.
  if (w.SiatkaGruntu && Grunt) {
    if (OdporWezlowWariantu(w)) Grunt->Przelicz();
    return;
  }
  // The element tables of the new variant, then the values of the shown
  // surface layer from them.
  if (SprawdzPlikiWynikow(w)) OdswiezWarstwePlaska(w);
  OdswiezRysunek(w);
  PaintBoxSzkicPaint();
  // The envelope's leading component, above the picture's middle.
  if (const std::string o = OpisSkladowejWyniku(w); !o.empty())
    NapisNaRysunku(o, ui::clBlue, w.Rysunek.WysokoscRysunku / 2 - 100);
  // A running animation swings the new shape.
  if (Animacja && Animacja->Checked()) UruchomAnimacje();
  OpiszPanelSkladowychPretow();
}

void WariantyOkna::PokazMenuWariantu() {
  Wyniki& w = w_;
  const TNaglowekZadania& h = w.NaglowekZadania;
  const int B = w.LiczbaBazowych(), A = w.LiczbaDodanych();
  const bool M = Okno.SpeedButtonMenu.Down();
  Okno.PunktMenu = Okno.Mysz();
  w.Rysunek.LegendaObciazen = true;
  Okno.ZakonczTrybWyboru();
  ModelBezRys(true);
  // The load cases of an iterative run are not the variants of the linear
  // menu: they are listed with the linear variants they were made of.
  if (RodzajObliczen(h) >= RodzajObliczenZadania::DrugiRzad) {
    WariantZadaniaPochodnego();
    return;
  }
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Wariant");
  if (A == 0 && w.Plik("DOD", 12).Istnieje()) static_cast<void>(UsunPlik(w, w.Plik("DOD", 12)));  // its message is shown
  w.BiezacyWariant = w.PoprzedniWariant > 0 ? w.PoprzedniWariant : 1;
  Okno.LabelNrWar.SetVisible(B + A > 1);
  Okno.UpDownNrWar.SetVisible(B + A > 1);
  Okno.OdswiezWariant();
  const int typ = h.TypModelu;
  Okno.SpeedButtonEps.SetVisible(typ != 7 && typ != 8 && typ != 10);
  // The code of the design loads.
  const bool kody =
      Okno.LiczbaMaterialow > 0 && RodzajObliczen(h) <= RodzajObliczenZadania::StatykaWielokrotna && typ >= 1 && typ <= 10;
  WgPNB.SetVisible(kody);
  WgPNEN.SetVisible(kody);
  if (!kody || !WgPNEN.Visible()) {
    WgPNB.SetChecked(true);
  } else if (!WgPNB.Checked() && !WgPNEN.Checked()) {
    (w.Menu.UkladOsiEN ? WgPNEN : WgPNB).SetChecked(true);
  }
  w.Menu.WgPNB = WgPNB.Checked();
  w.Menu.WgPNEN = WgPNEN.Checked();
  // The items by the variant shown.
  const int v = w.BiezacyWariant;
  const bool dodany = v > B;
  const std::int32_t kod = v >= 1 && v <= static_cast<int>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
  WyborWariantu.SetVisible(B + A > 1);
  NumerWar.SetVisible(B + A > 1 && h.AktualnySchemat > 0 && M);
  NumerWar.SetCaption("Numer wariantu (" + std::to_string(h.AktualnySchemat) + ")..");
  if (dodany) {
    ObliczenWar.SetVisible(false);
    CharakterWar.SetVisible(false);
    CharakterWar.SetChecked(true);
    w.Menu.CharakterWar = true;
    w.Menu.ObliczenWar = false;
  } else {
    ObliczenWar.SetVisible(true);
    CharakterWar.SetVisible(true);
  }
  const double dyn = v >= 1 && v <= static_cast<int>(w.MnoznikiDynamiczne.size()) ? w.MnoznikiDynamiczne[v - 1] : 1;
  WspDynamiczny.SetVisible(ObliczenWar.Checked() && std::fabs(dyn - 1) > 0.001);
  MnoznikObc.SetVisible(RodzajObliczen(h) <= RodzajObliczenZadania::StatykaWielokrotna && kod != AtrKombinacjaEN);
  ListaMnoznikow.SetVisible(v > 0);
  DefinicjaDodanego.SetVisible(RodzajObliczen(h) <= RodzajObliczenZadania::StatykaWielokrotna && M);
  ListaSkladnikow.SetVisible(A > 0 && M);
  UsunAllDodane.SetCaption(A == 1 ? "Usuń dodany" : "Usuń wszystkie dod.");
  UsunAllDodane.SetVisible(A > 0);
  UsunAktualWar.SetVisible(dodany && kod != AtrKombinacjaEN && M);
  if (UsunAllDodane.Visible() && UsunAktualWar.Visible() && A == 1) UsunAllDodane.SetVisible(false);
  // One item per added variant: define it again, or list its components.
  DefinicjaDodanego.Clear();
  ListaSkladnikow.Clear();
  for (int n = B + 1; n <= B + A; ++n) {
    const std::string nazwa = n - 1 < static_cast<int>(w.NazwyWariantow.size()) ? w.NazwyWariantow[n - 1] : "";
    const std::string podpis = std::to_string(n - B) + "." + std::to_string(n) + "." + nazwa;
    ui::MenuItem* d = DefinicjaDodanego.Add("Definicja" + std::to_string(n), podpis);
    d->OnClick = [this, d](ui::Component*) { WybierzWariantDodany(d); };
    d->SetEnabled(static_cast<bool>(Okno.PokazOknoWariantuDodanego));
    ui::MenuItem* s = ListaSkladnikow.Add("Skladniki" + std::to_string(n), podpis);
    s->OnClick = [this, s](ui::Component*) { PokazSkladowe(s); };
    s->SetEnabled(static_cast<bool>(Okno.ListaSkladowychWariantu));
  }
  ui::MenuItem* nowy = DefinicjaDodanego.Add(
      "DefinicjaNowy", std::to_string(A + 1) + "." + std::to_string(B + A + 1) + ".Nowy");
  nowy->Default = true;
  nowy->OnClick = [this, nowy](ui::Component*) { WybierzWariantDodany(nowy); };
  nowy->SetEnabled(static_cast<bool>(Okno.PokazOknoWariantuDodanego));
  PopupMenuWariant.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
  // A pick of force courses belongs to the variant it started on.
  if (w.WarstwyPretow.Wybor.Tryby.LancuchPrzebiegow) Okno.SpeedButtonZakoncz.Click();
}

void WariantyOkna::ModelBezRys(bool przerysuj) {
  Wyniki& w = w_;
  if (!w.Warstwa.Rysy) return;
  w.Rysunek.ModelSam = true;
  Okno.PokazBrzegi.SetChecked(false);
  w.Rysunek.Pokaz.PokazBrzegi = false;
  w.ZelbetPlyt.MapaRys.Menu.RysyModelu = false;
  if (przerysuj) Okno.PaintBoxSzkicPaint();
}

void WariantyOkna::WariantZadaniaPochodnego() {
  Wyniki& w = w_;
  // A task run as it was made, not derived from a linear one, has nothing
  // to show here.
  PlikZadania deo = w.Plik("DEO", sizeof(TWierszDEO));
  if (!deo.Istnieje()) return;
  if (w.LiczbaBazowych() >= 2) {
    std::vector<TSchematObciazen> war;
    if (!CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war)) return;
    PozycjeWarNielin.clear();
    for (std::size_t i = 0; i < war.size(); ++i) {
      ui::MenuItem* m = PozycjeWarNielin
                            .emplace_back(std::make_unique<ui::MenuItem>(&PopupMenuWarNielin,
                                                                         "WarNielin" + std::to_string(i + 1),
                                                                         std::to_string(i + 1) + "." + war[i].Nazwa.Tekst()))
                            .get();
      m->OnClick = [this, m](ui::Component*) { WybierzWariantZMenu(m); };
    }
    PopupMenuWarNielin.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
    return;
  }
  // One load case: the first record names the linear variant it was made of.
  TWierszDEO r{};
  if (!OdczytUdany(w, deo, deo.Czytaj(0, r))) return;
  w.BiezacyWariant = 1;
  w.NaglowekZadania.AktualnySchemat = 1;
  Okno.OdswiezWariant();
  if (Okno.ListaWariantuLiniowego) Okno.ListaWariantuLiniowego(r.WariantLiniowy);
}

void WariantyOkna::WybierzWariantZMenu(ui::MenuItem* pozycja) {
  Wyniki& w = w_;
  // "n.v.name": the load case n of this task was made of the linear
  // variant v (the derived task names its load cases so).
  std::string t = pozycja->Caption();
  if (const std::size_t a = t.find('&'); a != std::string::npos) t.erase(a, 1);
  const std::size_t kropka = t.find('.');
  const int n = std::atoi(t.substr(0, kropka).c_str());
  std::string reszta = kropka == std::string::npos ? std::string() : t.substr(kropka + 1);
  reszta = reszta.substr(0, reszta.find('.'));
  const int liniowy = std::atoi(reszta.c_str());
  if (n < 1 || n > w.LiczbaWariantow()) return;
  w.BiezacyWariant = n;
  w.NaglowekZadania.AktualnySchemat = n;
  Okno.OdswiezWariant();
  Okno.LabelNrWar.SetCaption("[W]Nr:" + std::to_string(n));
  if (Okno.ListaWariantuLiniowego) Okno.ListaWariantuLiniowego(liniowy);
}

void WariantyOkna::WybierzWariantDodany(ui::MenuItem* pozycja) {
  Wyniki& w = w_;
  const int B = w.LiczbaBazowych(), A = w.LiczbaDodanych();
  const int k = warianty::NumerZPodpisu(pozycja->Caption());
  w.DefiniowanyWariant = B + k;
  const TypModeluZadania typ = w.TypModelu();
  if (k > A && (typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Plyta || (typ == TypModeluZadania::Powloka && !w.ElementyPlaskie.empty())) && MaterialRys(w) &&
      !Komunikat(w_, "PYTANIE", "Wariant do rys definiuj w menu Wymiar", "Kontynuować?", "Tak", "Nie"))
    return;
  DefiniujWariantDodany();
}

void WariantyOkna::PokazSkladowe(ui::MenuItem* pozycja) {
  Wyniki& w = w_;
  if (!Okno.ListaSkladowychWariantu) return;
  const int poprzedni = w.BiezacyWariant;
  w.BiezacyWariant = w.LiczbaBazowych() + warianty::NumerZPodpisu(pozycja->Caption());
  Okno.ListaSkladowychWariantu();
  w.BiezacyWariant = poprzedni;
}

void WariantyOkna::DefiniujWariantDodany() {
  Wyniki& w = w_;
  if (!Okno.PokazOknoWariantuDodanego) return;  // the dialog is not installed
  if (w.Plik("WA1", sizeof(TSchematObciazen)).Istnieje()) {
    if (!Komunikat(w_, "PYTANIE", "Zestawy atrybutów i mnożników będą usunięte", "Kontynuować?", "Tak", "Nie")) return;
    UsunZestawyAtrybutow(false);
  }
  Okno.UstawDostepPrzyciskow(false);
  const int wynik = Okno.PokazOknoWariantuDodanego();
  Okno.UstawDostepPrzyciskow(true);
  if (wynik != ui::mrOk) return;
  if (!std::exchange(w.Dialogi.PrzejdzDoReakcji, false)) {
    Okno.OdswiezWariant();
    return;
  }
  // A variant of the permanent cases goes on to its reactions with the
  // weights of the columns and walls on the supports, and their list.
  w.Menu.CiezarSlupow = true;
  Okno.ZamknijWynikiWidoku();
  w.Warstwa.Reakcje = true;
  w.Menu.PokazReakcje = true;
  w.Warstwa.ModelUgiety = false;
  Okno.OdswiezWariant();
  PrzygotujPokazWynikow(w);
  WyznaczMaksimaWynikow(w);
  Okno.KolorujPrzyciskiWynikow();
  Okno.SpeedButtonReakcje.GetFont().Color = ui::clPurple;
  Okno.PaintBoxSzkicPaint();
  Okno.RozpocznijListe(RodzajListy::Reakcje);
}

void WariantyOkna::OtworzKombinacjeEN() {
  Wyniki& w = w_;
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war));  // its message is shown
  int zmienne = 0, stale = 0;
  for (const TSchematObciazen& s : war) {
    zmienne += s.Atrybut == AtrZmienny || s.Atrybut == AtrWarunkowy;
    stale += s.Atrybut == AtrStaly;
  }
  if (stale == 0) {
    Komunikat(w_, "UWAGA", "Nie ma obciążeń stałych", "", "OK");
    return;
  }
  if (zmienne == 0) {
    Komunikat(w_, "UWAGA", "Nie ma obciążeń zmiennych", "", "OK");
    return;
  }
  if (zmienne >= 13 && Komunikat(w_, "UWAGA", "Przy tej liczbie obc.zmiennych", "lepiej włączyć Automat EN", "Tak", "Nie"))
    return;
  if (!Okno.PokazOknoKombinacjiEN) return;  // the dialog is not installed
  Okno.UstawDostepPrzyciskow(false);
  const int wynik = Okno.PokazOknoKombinacjiEN();
  Okno.UstawDostepPrzyciskow(true);
  if (wynik != ui::mrOk) return;
  warianty::PorzucWyniki(w);
  SprawdzPlikiWynikow(w);
  OdswiezWidok(w);
  Okno.OpiszWariant();
  Okno.PaintBoxSzkicPaint();
  if (w.Plik("ZBO", 632).Istnieje()) {
    BajtNaglowka(w.NaglowekZadania, OgZbrojenieNieaktualne) = 1;
    ZapiszNaglowekZadania(w);
  }
}

// "Usuń wszystkie dod." / "Usuń dodany" and "Usuń aktualny": the saved
// attribute sets go with the added variants, so they are asked about first;
// then the deletion itself is asked about and done.
void WariantyOkna::UsunDodane(bool wszystkie) {
  Wyniki& w = w_;
  const int B = w.LiczbaBazowych(), A = w.LiczbaDodanych();
  if (A <= 0 || (!wszystkie && w.BiezacyWariant <= B)) return;
  if (w.Plik("WA1", sizeof(TSchematObciazen)).Istnieje() &&
      !Komunikat(w_, "PYTANIE", "Zestawy atrybutów i mnożników zostaną usunięte", "Kontynuować?", "Tak", "Nie"))
    return;
  std::vector<std::int32_t> lista;
  if (wszystkie) {
    if (!Komunikat(w_, "PYTANIE", "Usunąć wszystkie dodane warianty?", "", "Tak", "Nie")) return;
    // Every record above the base variants, counted over the whole file.
    std::int64_t rekordy = 0;
    static_cast<void>(OdczytUdany(w, w.Plik("WAR", sizeof(TSchematObciazen)), w.Plik("WAR", sizeof(TSchematObciazen)).LiczbaRekordow(rekordy)));  // its message is shown
    for (std::int64_t n = B + 1; n <= rekordy; ++n) lista.push_back(static_cast<std::int32_t>(n));
    if (lista.empty()) return;
  } else {
    const int v = w.BiezacyWariant;
    TSchematObciazen r{};
    PlikZadania war = w.Plik("WAR", sizeof(TSchematObciazen));
    if (!OdczytUdany(w, war, war.Czytaj(v - 1, r))) return;
    if (!Komunikat(w_, "PYTANIE", "Usunąć wariant dodany (" + std::to_string(v) + "/" + std::to_string(v - B) + ")",
                   r.Nazwa.Tekst(), "Tak", "Nie"))
      return;
    lista.push_back(v);
  }
  if (w_.Sufler.PokazSuflera)
    PokazOpisHasla(w_.Sufler, 1, static_cast<int>(lista.size()) >= A ? "Wariant dodany/Usuń wszystkie" : "Wariant dodany/Usuń aktualny");
  // The question was asked here; the deletion of some variants asks its own.
  if (!UsunWariantyDodane(w, lista, false, false)) return;
  Okno.OdswiezWariant();
}

// "Usuń kombinacje": every added variant made by an EN combination goes,
// with its records in the files naming variants; the variants after it
// move down and the records of those files follow them, so an ordinary
// added variant keeps its own components. The descriptions go too.
void WariantyOkna::UsunKombinacjeEN() {
  Wyniki& w = w_;
  if (Komunikat(w_, "PYTANIE", "Czy usunąć wszystkie kombinacje wg EN?", "", "Nie", "Tak")) return;
  std::vector<TSchematObciazen> war;
  if (!CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war)) return;
  const int B = std::max(0, w.LiczbaBazowych());
  std::set<std::int32_t> kombinacje;
  for (std::size_t i = static_cast<std::size_t>(B); i < war.size(); ++i)
    if (war[i].Atrybut == AtrKombinacjaEN) kombinacje.insert(static_cast<std::int32_t>(i + 1));
  if (!kombinacje.empty()) static_cast<void>(wyniki::UsunKombinacje(w, kombinacje));  // its messages are shown
  PlikZadania den = w.Plik("DEN", sizeof(TKombinacjaEN));
  if (den.Istnieje()) static_cast<void>(ZapisUdany(w, den, den.Usun()));  // its message is shown
  UsunKombinacje.SetVisible(false);
  if (w.BiezacyWariant > w.LiczbaWariantow()) w.BiezacyWariant = std::min(1, w.LiczbaWariantow());
  Okno.ZnakiRadiowe();
  Okno.OdswiezWariant();
}

void WariantyOkna::UstawWiodaca(int bajt, std::uint8_t skladowa, ui::MenuItem* pozycja) {
  Wyniki& w = w_;
  if (pozycja) pozycja->SetChecked(true);
  BajtNaglowka(w.NaglowekZadania, bajt) = skladowa;
  w.BiezacyWariant = 1;
  UzupelnijMnoznikiEN(w);
  Okno.OdswiezWariant();
}

// The three "Wiodąca" submenus: of displacements (their items check
// nothing), of bar forces and of reactions. The space-frame shear and
// bending items follow the EN numbering of the local axes; "Wg T" and
// "Wg Mg" of the plane models lead by the components their "T" and "Mg"
// show (2 and 6), which is where those models keep their shear and moment:
// leading by the other number would lead by a component that is always 0.
void TFormWyniki::WiazWiodace() {
  const std::pair<ui::MenuItem*, std::uint8_t> ugiecia[] = {{&MenuUgiec->OsobnoUg, 0}, {&MenuUgiec->WgX, 1}, {&MenuUgiec->WgY, 2}, {&MenuUgiec->WgZ, 3}};
  for (const auto& [m, k] : ugiecia)
    m->OnClick = [this, k = k](ui::Component*) {
      PokazOpisHasla(w_.Sufler, 1, "Ugięcia/Obwiednia/Wiodąca");
      Warianty->UstawWiodaca(OgWiodacaPrzemieszczen, k, nullptr);
    };
  for (ui::MenuItem* m : {&Prety->OsobnoObw, &Prety->OsiowaObw, &Prety->TnacaObw, &Prety->TnacaYObw, &Prety->TnacaZObw, &Prety->SkrecaObw, &Prety->ZginaObw, &Prety->ZginaYObw,
                          &Prety->ZginaZObw}) {
    m->SetRadioItem(true);
    m->OnClick = [this, m](ui::Component*) {
      const bool E = w_.Menu.UkladOsiEN;
      std::uint8_t k = 0;
      if (m == &Prety->OsiowaObw) k = 1;
      if (m == &Prety->TnacaObw) k = 2;
      if (m == &Prety->TnacaYObw) k = E ? 3 : 2;
      if (m == &Prety->TnacaZObw) k = E ? 2 : 3;
      if (m == &Prety->SkrecaObw) k = 4;
      if (m == &Prety->ZginaObw) k = 6;
      if (m == &Prety->ZginaYObw) k = E ? 6 : 5;
      if (m == &Prety->ZginaZObw) k = E ? 5 : 6;
      Warianty->UstawWiodaca(OgWiodacaSilPretow, k, m);
    };
  }
  // The list options of the bar-force menu: "Pełna lista" sets the full
  // list of the read-out options, "War.zmienne" clears it (the variants of
  // the envelope's extremes are listed instead); the menu opens again.
  Prety->PelnaListaSW.OnClick = [this](ui::Component*) {
    PanelSklad.SetVisible(false);
    Prety->PelnaListaSW.SetChecked(!Prety->PelnaListaSW.Checked());
    w_.Listy.OpcjeOdczytuSil.Pole(14) = Prety->PelnaListaSW.Checked() ? 1 : 0;
    Prety->PopupMenuSilyWew.Popup(PunktMenu.X, PunktMenu.Y);
  };
  Prety->NumZmienneSW.OnClick = [this](ui::Component*) {
    PanelSklad.SetVisible(false);
    Prety->NumZmienneSW.SetChecked(!Prety->NumZmienneSW.Checked());
    w_.Listy.OpcjeOdczytuSil.Pole(14) = Prety->NumZmienneSW.Checked() ? 0 : 1;
    Prety->PopupMenuSilyWew.Popup(PunktMenu.X, PunktMenu.Y);
  };
  // The bar-stress menu: "Pełna lista" sets the full list of the stress
  // read-out options and marks them as set; "War.zmienne" only toggles.
  Prety->PelnaListaSB.OnClick = [this](ui::Component*) {
    PanelSklad.SetVisible(false);
    Prety->PelnaListaSB.SetChecked(!Prety->PelnaListaSB.Checked());
    TOpcjeOdczytu& o = w_.Listy.OpcjeOdczytuNaprezenPretow;
    o.Pole(14) = Prety->PelnaListaSB.Checked() ? 1 : 0;
    o.Pole(1) = 1;
    Prety->PopupMenuSigmaB.Popup(PunktMenu.X, PunktMenu.Y);
  };
  Prety->NumZmienneSB.OnClick = [this](ui::Component*) {
    PanelSklad.SetVisible(false);
    Prety->NumZmienneSB.SetChecked(!Prety->NumZmienneSB.Checked());
    Prety->PopupMenuSigmaB.Popup(PunktMenu.X, PunktMenu.Y);
  };
  ui::MenuItem* reakcje[] = {&OsobnoRea, &RXObw, &RYObw, &RZObw, &MuXObw, &MuYObw, &MuZObw};
  for (std::uint8_t k = 0; k < 7; ++k) {
    ui::MenuItem* m = reakcje[k];
    m->SetRadioItem(true);
    m->OnClick = [this, m, k](ui::Component*) { Warianty->UstawWiodaca(OgWiodacaReakcji, k, m); };
  }
}

// ----------------------------------------------------------- envelopes

void TFormWyniki::ZnakiRadiowe() {
  const UstawieniaWynikow& m = w_.Menu;
  Warianty->RazemObw.SetChecked(m.RazemObw);
  Warianty->MinObw.SetChecked(m.MinObw);
  Warianty->MaxObw.SetChecked(m.MaxObw);
  Warianty->CharakterObw.SetChecked(m.CharakterObw);
  Warianty->ObliczenObw.SetChecked(m.ObliczenObw);
  Warianty->AutomatEN.SetChecked(m.AutomatEN);
  Warianty->WyborKombEN.SetChecked(m.WyborKombEN);
  Warianty->SumujObw.SetChecked(m.SumujObw);
  Warianty->WyborObw.SetChecked(m.WyborObw);
}


}  // namespace qd6::wyniki
