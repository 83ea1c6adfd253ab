#include "editor/okno/nowy/start_obszaru.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "common/rejestr.h"
#include "common/rekordy_plikow.h"
#include "editor/cofanie.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/materialy/materialy.h"
#include "editor/okno/nowy/kolo_kuli.h"
#include "editor/okno/nowy/podklad_cad_okna.h"
#include "editor/siatka/siatka.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

const std::array<const char*, 14> KlasyBetonuEN = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37",
                                                  "C35/45", "C40/50", "C45/55", "C50/60", "C55/67",
                                                  "C60/75", "C70/85", "C80/95", "C90/105"};

TFormStartObszaru::TFormStartObszaru(Edytor& e, const char* klasa, const NazwyObszarow& nazwy, std::string klucz)
    : Form(klasa),
      RadioProsty(&GroupBoxObszar, nazwy[0]),
      RadioCzworokat(&GroupBoxObszar, nazwy[1]),
      RadioTrojkat(&GroupBoxObszar, nazwy[2]),
      RadioLuk(&GroupBoxObszar, nazwy[3]),
      RadioKolo(&GroupBoxObszar, nazwy[4]),
      RadioElipsa(&GroupBoxObszar, nazwy[5]),
      RadioPliki(&GroupBoxObszar, nazwy[6]),
      SpeedButtonHelp(this, std::string(klasa) == "TFormStartPlyty" ? "SpeedButtonSufler" : "SpeedButtonHelp"),
      e_(e),
      klucz_(std::move(klucz)) {
  SetBorderStyle(ui::bsDialog);
  ZbudujRodzajeObszaru();
  ZbudujOczkoIKsztalt();
  ZbudujMaterial();
  ZbudujPrzyciski();
  PodlaczPolaLiczb();
  ZbudujPorady();
  SetColor(KolorTlaOkien());
}

// The region kinds (each chosen by its button) and the circle types.
void TFormStartObszaru::ZbudujRodzajeObszaru() {
  GroupBoxObszar.SetCaption(" Obszar ");
  struct Rodzaj {
    ui::RadioButton* r;
    const char* napis;
    const char* podpowiedz;
  };
  const Rodzaj rodzaje[] = {{&RadioProsty, "Prosty", "Obszar równoległoboczny"},
                            {&RadioCzworokat, "Czworokąt", "Obszar czworokątny"},
                            {&RadioTrojkat, "Trójkąt", "Obszar trójkątny"},
                            {&RadioLuk, "Łukowy", "Obszar łukowy"},
                            {&RadioKolo, "Kołowy", "Obszar kołowy"},
                            {&RadioElipsa, "Eliptyczny", "Obszar eliptyczny"},
                            {&RadioPliki, "Z plików", "Model czytany z plików"}};
  for (int i = 0; i < 7; ++i) {
    rodzaje[i].r->SetCaption(rodzaje[i].napis);
    rodzaje[i].r->SetHint(rodzaje[i].podpowiedz);
    const KodObszaru k = i == 6 ? KodObszaru::ZPlikow : static_cast<KodObszaru>(i == 5 ? 6 : i);
    if (i != 6) rodzaje[i].r->OnClick = [this, k](ui::Component*) {
      WybierzObszar(k);
      PokazPorady();
      ButtonOK.SetFocus();
    };
  }
  ComboBoxTyp.Style = ui::csDropDownList;
  for (const char* t : {"Typ A", "Typ B", "Typ C", "Typ D"}) ComboBoxTyp.Items().Add(t);
  ComboBoxTyp.SetItemIndex(0);
  ComboBoxTyp.SetVisible(false);
  ComboBoxTyp.OnChange = [this](ui::Component*) {
    TypKolaWybrany(TypKola());
    PokazPorady();
    ButtonOK.SetFocus();
  };
}

// The mesh cell (or divisions) and the shape's sizes.
void TFormStartObszaru::ZbudujOczkoIKsztalt() {
  Wiersz(Label1, "Poziomo X", EditdX, "0,3 m", UpDowndX);
  Wiersz(Label2, "Pionowo Y", EditdY, "0,3 m", UpDowndY);
  EditdX.SetHint("Poziomy wymiar oczka siatki");
  EditdY.SetHint("Pionowy wymiar oczka siatki");
  ComboBoxPodz.Style = ui::csDropDownList;
  ComboBoxPodz.SetVisible(false);
  Wiersz(LabelX, "Podstawa", EditX, "9 m", UpDownX);
  Wiersz(LabelY, "Wysokość", EditY, "3 m", UpDownY);
  Wiersz(LabelKat, "Kąt boku", EditKat, "90°", UpDownKat);
  ComboBoxKat.SetVisible(false);
  ComboBoxKat.OnChange = [this](ui::Component*) {
    WybierzLuk();
    ButtonOK.SetFocus();
  };
}

// The concrete class or steel and the thickness.
void TFormStartObszaru::ZbudujMaterial() {
  GroupBoxMaterial.SetCaption(" Materiał ");
  ComboBoxBeton.Style = ui::csDropDownList;
  ComboBoxBeton.SetHint("Materiał modelu");
  for (const char* k : KlasyBetonuEN) ComboBoxBeton.Items().Add(k);
  SpeedButtonStal.SetCaption("Beton");
  SpeedButtonStal.SetGroupIndex(1);
  SpeedButtonStal.SetAllowAllUp(true);
  SpeedButtonStal.OnClick = [this](ui::Component*) {
    Material();
    ButtonOK.SetFocus();
  };
  LabelPN.SetCaption("PN-EN 1992;2008");
  LabelPNa.SetCaption("Krusz.kwarcowe");
  LabelGr.SetCaption("Grubość");
  EditGr.SetText("0,25 m");
}

// "M", the note box, "Anuluj", OK and "Podkład CAD".
void TFormStartObszaru::ZbudujPrzyciski() {
  SpeedButtonMax.SetCaption("M");
  SpeedButtonMax.SetHint("Pełny zakres opcji");
  SpeedButtonMax.SetGroupIndex(2);
  SpeedButtonMax.SetAllowAllUp(true);
  SpeedButtonMax.OnClick = [this](ui::Component*) {
    ZakresOpcji();
    PokazPorady();
    ButtonOK.SetFocus();
  };
  CheckBoxNotka.SetCaption("Utwórz od razu Notkę");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Utworzenie modelu");
  ButtonOK.OnClick = [this](ui::Component*) { Zatwierdz(); };
  SpeedButtonCAD.SetCaption("Podkład CAD");
  SpeedButtonCAD.SetHint("Wczytanie pliku DXF jako podkładu CAD");
  SpeedButtonCAD.OnClick = [this](ui::Component*) { PodkladCADClick(); };
  OpenDialogCAD.Filter = "Podkład DXF|*.dxf";
  OpenDialogCAD.Title = "Podkład CAD";
}

// The number fields: cells and divisions, shape, thickness.
void TFormStartObszaru::PodlaczPolaLiczb() {
  EditdX.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPola(EditdX, k, Podzialy(), false, " m"); };
  EditdY.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (Podzialy() && k == '\r' && Obszar() == KodObszaru::Kolowy) EditdY.SetText(std::to_string(PodzialKola(Calkowita(EditdY))));
    KlawiszPola(EditdY, k, Podzialy(), false, " m");
  };
  EditX.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPola(EditX, k, false, false, " m"); };
  EditY.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    KlawiszPola(EditY, k, false, Obszar() != KodObszaru::Prosty, " m");
  };
  EditKat.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    KlawiszPola(EditKat, k, false, Obszar() == KodObszaru::Lukowy, Obszar() == KodObszaru::Czworokat ? " m" : "°");
  };
  EditGr.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPola(EditGr, k, false, false, " m"); };
  UpDowndX.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    if (Podzialy()) Strzalka(EditdX, b, 1, 1, "", 0);
    else Strzalka(EditdX, b, 0.1, 0.1, " m", 4);
  };
  UpDowndY.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const int krok = Obszar() == KodObszaru::Kolowy ? (Luk() == 360 ? 4 : Luk() == 180 ? 2 : 1) : 1;
    if (Podzialy()) Strzalka(EditdY, b, krok, krok, "", 0);
    else Strzalka(EditdY, b, 0.1, 0.1, " m", 4);
  };
  UpDownX.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditX, b, 1, 1, " m", 4); };
  UpDownY.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditY, b, 1, 1, " m", 4); };
  UpDownKat.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    if (Obszar() == KodObszaru::Czworokat) {
      Strzalka(EditKat, b, 1, 1, " m", 4);
      return;
    }
    double v = TekstNaLiczbe(e_.Liczby, EditKat.Text()) + (b == ui::btNext ? 1 : -1);
    if (Obszar() == KodObszaru::Lukowy && v == 0) v = b == ui::btNext ? 1 : -1;
    EditKat.SetText(FormatujPole(e_.Liczby, 0, 4, 2, v) + "°");
  };
  UpDownGr.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    Strzalka(EditGr, b, 0.01, Stal() ? 0.01 : 0.1, " m", 4);
  };
}

void TFormStartObszaru::Wiersz(ui::Label& l, const char* etykieta, ui::Edit& p, const std::string& tekst,
                               ui::UpDown& u) {
  l.SetCaption(etykieta);
  p.SetText(tekst);
  u.Min = -1000000;
  u.Max = 1000000;
}

// The region kinds at the left, the cells and the shape in the middle with
// the note under them, the material and "M" at the right; "Podkład CAD"
// and the dialog's buttons along the foot. A form of the family adds its
// own rows and groups in the places of `d`. The labels and group boxes are
// wide enough for every caption the region kinds and the circle types give
// them.
void TFormStartObszaru::Opisz(const DodatkiOpisu& d) {
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 7); };
  // The region kinds and the circle types with their "?" in a column of
  // their own.
  std::vector<ui::Item> obszary;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&RadioProsty, &RadioCzworokat, &RadioTrojkat, &RadioLuk,
                                                            &RadioKolo, &RadioElipsa, &RadioPliki, &ComboBoxTyp}) {
    obszary.push_back(c);
    obszary.push_back(PoradaPola(*c));
  }
  obszary.insert(obszary.end(), d.Obszary.begin(), d.Obszary.end());
  const std::initializer_list<std::string> oczka = {"Poziomo X", "Pionowo Y", "Promienia", "Łuku", "Promieniowo",
                                                     "Poosiowo", "Po osi X", "Po osi Y", "Po osi Z"};
  const std::initializer_list<std::string> ksztalty = {"Podstawa", "Wysokość", "Kąt boku", "Górny bok", "Szerokość",
                                                        "R wewnętrz.", "Kąt środ.", "Promień", "Promień X",
                                                        "Promień Y", "Po osi X", "Po osi Y", "Po osi Z"};
  ui::Item oczko = ui::Group(GroupBoxOczko, ui::Grid(2, {ui::Item(&Label1).Texts(oczka), pole(EditdX, UpDowndX),
                                                         ui::Item(&Label2).Texts(oczka), pole(EditdY, UpDowndY),
                                                         ui::Empty(), ui::Chars(ComboBoxPodz, 4)}));
  oczko.Texts({" Wymiary oczka ", " Przeciętne wymiary oczka ", " Podziały "});
  ui::Item ksztalt =
      ui::Group(GroupBoxKsztalt, ui::Grid(2, {ui::Item(&LabelX).Texts(ksztalty), pole(EditX, UpDownX),
                                              ui::Item(&LabelY).Texts(ksztalty), pole(EditY, UpDownY),
                                              ui::Item(&LabelKat).Texts(ksztalty),
                                              ui::Stack{pole(EditKat, UpDownKat), ui::Chars(ComboBoxKat, 4)}}));
  ksztalt.Texts({" Równoległobok ", " Czworokąt ", " Trójkąt ", " Łukowy ", " Eliptyczny ", " Kołowy typ A",
                 " Kołowy typ B", " Kołowy typ C", " Kołowy typ D"});
  std::vector<ui::Item> grubosci = {ui::Item(&LabelGr).Texts({"Grubość", "Płyty", "Kąt żeber"}), pole(EditGr, UpDownGr),
                                    PoradaPola(EditGr)};
  grubosci.insert(grubosci.end(), d.Grubosci.begin(), d.Grubosci.end());
  ui::Item material = ui::Group(
      GroupBoxMaterial,
      {ZPorada(ui::Row{&ComboBoxBeton, ui::Item(&SpeedButtonStal).Texts({"Beton", "Stal"})}, GroupBoxMaterial),
       ui::Item(&LabelPN).Texts({"PN-EN 1992;2008", "PN-EN 1993-1-1", "PN-EN 1999:2008"}),
       ui::Item(&LabelPNa).Texts({"Krusz.kwarcowe", "E=210000 MPa"}), ui::Grid(3, grubosci)});
  material.Texts({" Materiał ", " Grubość "});
  std::vector<ui::Item> lewa = {ui::Row{ui::Group(GroupBoxObszar, ui::Grid(2, obszary)),
                                        ui::Column{oczko, ksztalt, ZPorada(CheckBoxNotka), &LabelEnter}}};
  lewa.insert(lewa.end(), d.Pod.begin(), d.Pod.end());
  std::vector<ui::Item> prawa = {material, &SpeedButtonMax};
  prawa.insert(prawa.end(), d.Prawa.begin(), d.Prawa.end());
  ui::Describe(*this, {ui::Row{ui::Column(lewa), ui::Column(prawa)},
                       ui::Buttons{ZPorada(SpeedButtonCAD), ui::Stretch(), &SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOK}});
}

void TFormStartObszaru::PokazWiersz(ui::Label& l, ui::Edit& p, ui::UpDown& u, bool pokaz) {
  l.SetVisible(pokaz);
  p.SetVisible(pokaz);
  u.SetVisible(pokaz);
}

KodObszaru TFormStartObszaru::Obszar() const {
  if (RadioCzworokat.Checked()) return KodObszaru::Czworokat;
  if (RadioTrojkat.Checked()) return KodObszaru::Trojkat;
  if (RadioLuk.Checked()) return KodObszaru::Lukowy;
  if (RadioKolo.Checked()) return KodObszaru::Kolowy;
  if (RadioElipsa.Checked()) return KodObszaru::Eliptyczny;
  if (RadioPliki.Checked()) return KodObszaru::ZPlikow;
  return KodObszaru::Prosty;
}

int TFormStartObszaru::Luk() const {
  const int i = ComboBoxKat.ItemIndex();
  return i == 1 ? 180 : i == 2 ? 90 : 360;
}

bool TFormStartObszaru::Podzialy() const {
  return Obszar() == KodObszaru::Lukowy || Obszar() == KodObszaru::Kolowy;
}

int TFormStartObszaru::Calkowita(const ui::Edit& p) const {
  const double v = TekstNaLiczbe(e_.Liczby, p.Text());
  return std::isfinite(v) && std::fabs(v) < 1e9 ? static_cast<int>(std::trunc(v)) : 0;
}

int TFormStartObszaru::PodzialKola(int n) const {
  const int k = Luk() == 360 ? 4 : Luk() == 180 ? 2 : 1;
  return n <= 0 ? n : (n + k - 1) / k * k;
}

void TFormStartObszaru::ListaKatow() {
  ComboBoxKat.Items().Clear();
  for (const char* k : {"360°", "180°", "90°"}) ComboBoxKat.Items().Add(k);
  ComboBoxKat.SetItemIndex(0);
  ComboBoxKat.SetVisible(true);
}

void TFormStartObszaru::WybierzObszar(KodObszaru k) {
  ComboBoxTyp.SetVisible(k == KodObszaru::Kolowy);
  ComboBoxPodz.SetVisible(false);
  ComboBoxKat.SetVisible(false);
  PokazWiersz(Label1, EditdX, UpDowndX, true);
  PokazWiersz(Label2, EditdY, UpDowndY, true);
  PokazWiersz(LabelX, EditX, UpDownX, true);
  PokazWiersz(LabelY, EditY, UpDownY, true);
  PokazWiersz(LabelKat, EditKat, UpDownKat, true);
  switch (k) {
    case KodObszaru::Prosty:
      GroupBoxOczko.SetCaption(" Wymiary oczka ");
      GroupBoxKsztalt.SetCaption(" Równoległobok ");
      LabelX.SetCaption("Podstawa"), LabelY.SetCaption("Wysokość"), LabelKat.SetCaption("Kąt boku");
      EditY.SetText(EditX.Text());
      EditKat.SetText("90°");
      Label1.SetCaption("Poziomo X"), Label2.SetCaption("Pionowo Y");
      EditdX.SetText("0,3 m");
      EditdY.SetText(EditdX.Text());
      break;
    case KodObszaru::Czworokat:
    case KodObszaru::Trojkat:
      GroupBoxOczko.SetCaption(" Przeciętne wymiary oczka ");
      GroupBoxKsztalt.SetCaption(k == KodObszaru::Czworokat ? " Czworokąt " : " Trójkąt ");
      LabelX.SetCaption("Podstawa"), LabelY.SetCaption("Wysokość"), LabelKat.SetCaption("Górny bok");
      EditY.SetText("3 m");
      EditKat.SetText("2 m");
      PokazWiersz(LabelKat, EditKat, UpDownKat, k == KodObszaru::Czworokat);
      Label1.SetCaption("Poziomo X"), Label2.SetCaption("Pionowo Y");
      EditdX.SetText("0,3 m");
      EditdY.SetText("0,3 m");
      break;
    case KodObszaru::Lukowy:
      GroupBoxOczko.SetCaption(" Podziały ");
      GroupBoxKsztalt.SetCaption(" Łukowy ");
      LabelX.SetCaption("Szerokość"), LabelY.SetCaption("R wewnętrz."), LabelKat.SetCaption("Kąt środ.");
      EditY.SetText("3 m");
      EditKat.SetText("60°");
      Label1.SetCaption("Promienia"), Label2.SetCaption("Łuku");
      EditdX.SetText("10");
      EditdY.SetText("10");
      break;
    case KodObszaru::Kolowy:
      GroupBoxOczko.SetCaption(" Podziały ");
      LabelX.SetCaption("Promień"), LabelKat.SetCaption("Kąt środ.");
      Label1.SetCaption("Promienia"), Label2.SetCaption("Łuku");
      EditX.SetText("3 m");
      PokazWiersz(LabelY, EditY, UpDownY, false);
      PokazWiersz(LabelKat, EditKat, UpDownKat, false);
      LabelKat.SetVisible(true);
      ListaKatow();
      ComboBoxTyp.SetItemIndex(0);
      TypKolaWybrany(0);
      break;
    case KodObszaru::Eliptyczny:
      GroupBoxOczko.SetCaption(" Przeciętne wymiary oczka ");
      GroupBoxKsztalt.SetCaption(" Eliptyczny ");
      LabelX.SetCaption("Promień X"), LabelY.SetCaption("Promień Y"), LabelKat.SetCaption("Kąt środ.");
      EditY.SetText("2 m");
      PokazWiersz(LabelKat, EditKat, UpDownKat, false);
      LabelKat.SetVisible(true);
      ListaKatow();
      Label1.SetCaption("Poziomo X"), Label2.SetCaption("Pionowo Y");
      EditdX.SetText("0,3 m");
      EditdY.SetText(EditdX.Text());
      break;
    default:
      break;
  }
}

int TFormStartObszaru::ObwodKolaKuli() const {
  return ComboBoxPodz.Visible() ? static_cast<int>(TekstNaLiczbe(e_.Liczby, ComboBoxPodz.Text())) : Calkowita(EditdY);
}

void TFormStartObszaru::TypKolaWybrany(int typ) {
  GroupBoxKsztalt.SetCaption(std::string(" Kołowy typ ") + "ABCD"[typ % 4]);
  WybierzTypKola(typ);
}

void TFormStartObszaru::WybierzLuk() {
  if (Obszar() != KodObszaru::Kolowy) return;
  EditdY.SetText(Luk() == 360 ? "36" : Luk() == 180 ? "18" : "9");
}

void TFormStartObszaru::PodzialyObwodu() {
  ComboBoxPodz.Items().Clear();
  for (int n = 8 * Luk() / 360, i = 0; i < 7; ++i, n *= 2) ComboBoxPodz.Items().Add(std::to_string(n));
  ComboBoxPodz.SetItemIndex(3);
}

void TFormStartObszaru::ZakresOpcji() {
  const bool m = SpeedButtonMax.Down();
  for (ui::RadioButton* r : {&RadioCzworokat, &RadioTrojkat, &RadioLuk, &RadioKolo, &RadioElipsa}) r->SetVisible(m);
  if (!m && !RadioPliki.Checked()) RadioProsty.SetChecked(true);
}

void TFormStartObszaru::Material() {
  const bool stal = Stal();
  SpeedButtonStal.SetCaption(stal ? "Stal" : "Beton");
  LabelPN.SetCaption(stal ? "PN-EN 1993-1-1" : "PN-EN 1999:2008");
  LabelPNa.SetCaption(stal ? "E=210000 MPa" : "Krusz.kwarcowe");
  ComboBoxBeton.SetVisible(!stal);
  if (!EditGr.ReadOnly()) EditGr.SetText(stal ? "0,01 m" : "0,25 m");
  static_cast<void>(ZapiszFlageRejestru(klucz_, "Mater", stal));  // a setting: a failed write keeps the stored one
}

void TFormStartObszaru::KlawiszPola(ui::Edit& p, ui::KeyChar& k, bool calkowite, bool ujemne, const char* jednostka) {
  LabelEnter.SetVisible(true);
  if (k == '\r') {
    k = 0;
    LabelEnter.SetVisible(false);
    if (calkowite) p.SetText(std::to_string(Calkowita(p)));
    else p.SetText(FormatujPole(e_.Liczby, 0, 4, 2, TekstNaLiczbe(e_.Liczby, p.Text())) + jednostka);
    ButtonOK.SetFocus();
    return;
  }
  FiltrujZnakLiczby(calkowite, ujemne, k);
}

void TFormStartObszaru::Strzalka(ui::Edit& p, ui::UDBtnType b, double krok, double minimum, const char* jednostka,
                                 int miejsca) {
  double v = TekstNaLiczbe(e_.Liczby, p.Text()) + (b == ui::btNext ? krok : -krok);
  if (v < minimum) v = minimum;
  p.SetText(miejsca == 0 ? std::to_string(static_cast<int>(std::lround(v))) : FormatujPole(e_.Liczby, 0, miejsca, 2, v) + jednostka);
}

WyborObszaru TFormStartObszaru::Wybor(const TNaglowekZadania& h) const {
  WyborObszaru w;
  w.kod = Obszar();
  w.X = TekstNaLiczbe(e_.Liczby, EditX.Text());
  w.Y = TekstNaLiczbe(e_.Liczby, EditY.Text());
  w.Kat = TekstNaLiczbe(e_.Liczby, EditKat.Text());
  w.dX = h.OczkoX;
  w.dY = h.OczkoY;
  w.PodzialLuku = Calkowita(EditdY);
  w.PodzialPromienia = Calkowita(EditdX);
  if (w.kod == KodObszaru::Kolowy) {
    const OpisKola o = Kolo(TypKola());
    TParametryKola& k = w.Kolo;
    k.TypB = o.rdzen;
    k.TypD = o.pierscienie;
    k.BezWachlarza = !o.rdzen && !o.pierscienie;
    k.PodzialLuku = o.rdzen ? PodzialKola(w.PodzialLuku) : w.PodzialLuku;
    k.PodzialPromienia = o.rdzen ? k.PodzialLuku : w.PodzialPromienia;
    k.Kat = o.rdzen ? Luk() : w.Kat;
    k.Promien = o.promienY ? w.Y : w.X;
  }
  if (w.kod == KodObszaru::Kolowy && KoloKuli()) {
    // The disc: radius X, the sweep of the list, the radial and arc
    // divisions as typed.
    w.KoloKuli = true;
    w.StalyPodzial = TypKola() == 0;
    w.Kolo = TParametryKola{};
    w.Kolo.Promien = w.X;
    w.Kolo.Kat = Luk();
    w.Kolo.PodzialLuku = ObwodKolaKuli();
    w.Kolo.PodzialPromienia = w.PodzialPromienia;
  }
  if (w.kod == KodObszaru::Eliptyczny) w.Kolo.Kat = Luk();
  w.Materialy = {DomyslnyBeton(e_, NormaBetonu::EN, KlasaBetonu())};
  if (Stal() || ZeStalaDomyslna()) w.Materialy.push_back(DomyslnaStal());
  w.MaterialElementow = Stal() ? 2 : 1;
  w.Grubosc.h = TekstNaLiczbe(e_.Liczby, EditGr.Text());
  return w;
}

void TFormStartObszaru::Zatwierdz() {
  static_cast<void>(ZapiszTekstRejestru(klucz_, "Notka", CheckBoxNotka.Checked() ? "1" : "0"));  // a setting: a failed write keeps the stored one
  if (Obszar() == KodObszaru::Kolowy && KoloKuli() && !BudujeKoloKuli()) {
    KomunikatEdytora(e_, KomunikatUwaga, "Podział kołowy tego typu jest niedostępny", "Wybierz inny typ podziału");
    return;
  }
  if (Obszar() == KodObszaru::Prosty && BudujeObszar()) {
    const double dx = TekstNaLiczbe(e_.Liczby, EditdX.Text()), dy = TekstNaLiczbe(e_.Liczby, EditdY.Text());
    if (dx > 0 && dy > 0 &&
        !RozmiarSiatkiPrzyjety(e_, std::nearbyint(TekstNaLiczbe(e_.Liczby, EditX.Text()) / dx * TekstNaLiczbe(e_.Liczby, EditY.Text()) / dy)))
      return;
  }
  if (!ZatwierdzWlasne()) return;
  SetModalResult(ui::mrOk);
}

// ------------------------------------------------------------------ making

TMaterial DomyslnaStal() {
  TMaterial m{};
  m.Nazwa.Ustaw("Stal PN-EN");
  m.Norma.Ustaw("PN-EN 1993-1-1");
  m.Rodzaj = TRodzajMaterialu::Stal;
  m.E = 210000;
  m.Ni = 0.3f;
  m.CiezarObjetosciowy = 77;
  m.AlfaX = m.AlfaY = 1.2e-5f;
  return m;
}

bool ZapiszMaterialyStartu(Edytor& e, const std::vector<TMaterial>& materialy) {
  if (!ZapisUdany(e, e.Pliki().MAT, e.Pliki().MAT.ZapiszWszystkie(materialy))) return false;
  e.LiczbaMaterialow = static_cast<std::int32_t>(materialy.size());
  // The concrete classes, their moduli and the design codes of the new task
  // follow its EN concrete from the start.
  if (!materialy.empty() && materialy.front().Rodzaj == OpisBetonu(NormaBetonu::EN).Rodzaj) {
    e.Naglowek().KodBetonu = 1;
    e.Beton.BetonWgEN = true;
    e.Beton.RodzajKruszywa = materialy.front().Kruszywo;
  }
  return true;
}

void NadajMaterialStartu(Edytor& e, const WyborObszaru& w) {
  if (w.MaterialElementow == 1) return;
  bool zmiana = false;
  auto nadaj = [&](std::uint8_t& m) {
    if (m != 1) return;
    m = w.MaterialElementow;
    zmiana = true;
  };
  for (TPret& p : e.ElementyPretowe)
    if (p.Wezel1 > 0) nadaj(p.Material);
  for (TElementPlaski& p : e.ElementyPlaskie)
    if (p.Wezly[0] > 0) nadaj(p.Material);
  if (zmiana) ZapiszElementy(e);
}

float OdchylkaWyboru(const Edytor& e, double dX, double dY) {
  double t = std::min(dX, dY) / 10;
  if (!(t > 0)) t = 0.01;
  if (t > 0.1)
    KomunikatEdytora(e, KomunikatInformacja, "Odchyłka wyboru=" + FormatujLiczbe(e.Liczby, 4, t) + "m",
                     "Zmiana w menu: Pokaż - Różne");
  return static_cast<float>(t);
}

bool RozmiarSiatkiPrzyjety(const Edytor& e, double n) {
  if (!(n > 100000)) return true;
  return KomunikatEdytora(e, KomunikatPytanie, "Czy siatka ma zawierać", FormatujLiczbe(e.Liczby, 0, n) + " oczek?", "Tak", "Nie");
}

namespace {

bool ZaDuzeOczko(const Edytor& e) { return BladSiatki(e, "Za duży krok siatki", "Oczko większe od obszaru"); }

}  // namespace

bool UtworzObszarStartowy(Edytor& e, const WyborObszaru& w) {
  TNaglowekZadania& h = e.Naglowek();
  const TNaglowekZadania przed = h;
  const StanObszarow obszaryPrzed = e.Obszary;
  const std::int32_t materialyPrzed = e.LiczbaMaterialow, gruboscPrzed = e.LiczbaGrubosci;
  auto odrzuc = [&] {
    h = przed;
    e.Obszary = obszaryPrzed;
    e.LiczbaMaterialow = materialyPrzed;
    e.LiczbaGrubosci = gruboscPrzed;
    return false;
  };
  // Cells of 0 are taken as 0.3 m.
  double dx = w.dX, dy = w.dY;
  if (dx == 0) {
    dx = 0.3;
    KomunikatEdytora(e, KomunikatInformacja, "Przyjęto oczko dX=0,3m", "");
  }
  if (dy == 0) {
    dy = 0.3;
    KomunikatEdytora(e, KomunikatInformacja, "Przyjęto oczko dY=0,3m", "");
  }
  h.OczkoX = static_cast<float>(dx);
  h.OczkoY = static_cast<float>(dy);
  TParametryObszaru& p = e.Obszary.Obszar;
  p.Plaszczyzna = w.Plaszczyzna;
  p.Material = p.Grubosc = 1;
  // The sizes the meshes themselves do not check.
  const bool bokiDodatnie = w.X > 0 && w.Y > 0 && std::isfinite(w.X) && std::isfinite(w.Y);
  switch (w.kod) {
    case KodObszaru::Prosty:
    case KodObszaru::Czworokat:
    case KodObszaru::Trojkat:
      if (!bokiDodatnie || (w.kod == KodObszaru::Czworokat && !(w.Kat > 0 && std::isfinite(w.Kat)))) {
        BladSiatki(e, "Wymiar obszaru musi być dodatni");
        return odrzuc();
      }
      if (!(dx > 0) || !(dy > 0)) {
        BladSiatki(e, "Krok siatki musi być dodatni");
        return odrzuc();
      }
      if (dx > std::max(w.X, w.kod == KodObszaru::Czworokat ? w.Kat : 0.0) + 1e-9 || dy > w.Y + 1e-9) {
        ZaDuzeOczko(e);
        return odrzuc();
      }
      break;
    default:
      break;
  }
  // The elements refer to the single material and thickness group the
  // model is given below.
  e.LiczbaMaterialow = static_cast<std::int32_t>(w.Materialy.size());
  if (w.ZapiszGrubosc) e.LiczbaGrubosci = 1;
  // The quadrilateral and the triangle divide their base and their second
  // side (from the base's right end up) into about the cells.
  if (w.kod == KodObszaru::Czworokat || w.kod == KodObszaru::Trojkat) {
    const double gora = w.kod == KodObszaru::Czworokat ? w.Kat : 0.0;
    const double bok = std::hypot((w.X - gora) / 2, w.Y);
    auto podzial = [](double l, double d) { return static_cast<std::int32_t>(std::clamp(std::round(l / d), 1.0, 1e6)); };
    p.PodzialPodstawy = podzial(w.X, dx);
    p.PodzialWysokosci = podzial(bok, dy);
    p.StanPodstawy = p.StanBoku = BokWolny;
    e.ListaWezlow.clear();
    e.Obszary.DrugaListaWezlow.clear();
  }
  // The empty model is a step of its own, so the region can be undone.
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  bool zrobiona = false;
  switch (w.kod) {
    case KodObszaru::Prosty:
      zrobiona = SiatkaProstokata(e, w.X, w.Y, w.Kat);
      break;
    case KodObszaru::Czworokat:
      CzworobokZWymiarow(e, w.X, w.Y, w.Kat);
      zrobiona = e.LiczbaPlaskich() > 0;
      break;
    case KodObszaru::Trojkat:
      zrobiona = TrojkatZWymiarow(e, w.X, w.Y);
      break;
    case KodObszaru::Lukowy:
      zrobiona = SiatkaLukowa(e, w.PodzialLuku, w.PodzialPromienia, w.X, w.Y, w.Kat);
      break;
    case KodObszaru::Kolowy:
      if (w.KoloKuli) {
        zrobiona = GenerujKoloKuli(e, {w.Kolo.Promien, w.Kolo.Kat, w.Kolo.PodzialPromienia, w.Kolo.PodzialLuku,
                                       w.StalyPodzial});
        break;
      }
      e.Obszary.Kolo = w.Kolo;
      zrobiona = SiatkaKola(e);
      break;
    case KodObszaru::Eliptyczny:
      e.Obszary.PolosX = w.X;
      e.Obszary.PolosY = w.Y;
      e.Obszary.Kolo.Kat = w.Kolo.Kat;
      zrobiona = SiatkaElipsy(e);
      break;
    default:
      BladSiatki(e, "Nieznany rodzaj obszaru");
      break;
  }
  if (!zrobiona) {
    // A mesh that stopped half-way leaves no nodes behind.
    if (e.LiczbaPlaskich() == 0) WyczyscSiatke(e);
    return odrzuc();
  }
  // The materials and the single thickness group of the new model.
  if (!ZapiszMaterialyStartu(e, w)) return false;
  if (w.ZapiszGrubosc && !ZapisUdany(e, e.Pliki().GRU, e.Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{w.Grubosc})))
    return false;
  return ZapiszNaglowekZadania(e);
}

}  // namespace qd6::edytor

#include <optional>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/nowy/podklad_cad.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/siatka/z_tekstu.h"

namespace qd6::edytor {

// "Podkład CAD": the drawing chosen in the task's folder, imported and
// placed in the plane of the model's region; after the placement's OK the
// shape fields take its width and height, so that the region "Prosty"
// covers it, and the kinds that cannot lie on it are disabled.
void TFormStartObszaru::PodkladCADClick() {
  TNaglowekZadania& h = e_.Naglowek();
  auto przyjety = [this](const ZakresPodkladu& z) {
    PodkladWczytany = true;
    SpeedButtonCAD.SetEnabled(false);
    EditX.SetText(FormatujPole(e_.Liczby, 0, 4, 4, z.xmax - z.xmin) + " m");
    EditY.SetText(FormatujPole(e_.Liczby, 0, 4, 4, z.ymax - z.ymin) + " m");
    for (ui::RadioButton* r : {&RadioLuk, &RadioKolo, &RadioElipsa, &RadioPliki}) r->SetEnabled(false);
    if (PodkladZPelnymZakresem() && !SpeedButtonMax.Down()) {
      SpeedButtonMax.SetDown(true);
      ZakresOpcji();
    }
    PodkladPrzyjety();
    PokazPorady();
  };
  // The task's underlay already in memory (a fragment cut from a drawing):
  // its placement again.
  if (!PodkladWczytany && !e_.Widok.LinieCAD.empty() && e_.Pliki().CAD.Istnieje() && UmiescPodklad) {
    SetVisible(false);
    ZakresPodkladu z;
    if (UmiescPodklad(z)) przyjety(z);
    SetVisible(true);
    ButtonOK.SetFocus();
    return;
  }
  OpenDialogCAD.InitialDir = std::filesystem::path(e_.zadanie.Sciezka("CAD")).parent_path().string();
  if (OpenDialogCAD.Execute() && ImportujPodklad) {
    // The view turned to the underlay's plane, the underlay in it.
    const int plaszczyzna = PlaszczyznaPodkladu();
    UstawKierunekWidoku(e_, false, plaszczyzna);
    h.PlaszczyznaCAD = static_cast<std::uint8_t>(plaszczyzna);
    SetVisible(false);
    ZakresPodkladu z;
    const UmieszczeniePodkladu u = ImportujPodklad(OpenDialogCAD.FileName, z, FragmentPodkladuDozwolony());
    SetVisible(true);
    if (u == UmieszczeniePodkladu::Fragment) {
      // The window on the sketch comes first; the start follows it.
      PodkladWczytany = true;
      FragmentPodkladu = true;
      SetModalResult(ui::mrOk);
      return;
    }
    if (u == UmieszczeniePodkladu::Przyjete) przyjety(z);
  }
  ButtonOK.SetFocus();
}

namespace {

// The model a first region drawn on the underlay starts from: the cells,
// the working plane, the single material and thickness group written,
// no node yet.
bool PrzygotujPierwszyObszar(Edytor& e, const WyborObszaru& w) {
  TNaglowekZadania& h = e.Naglowek();
  h.OczkoX = static_cast<float>(w.dX > 0 ? w.dX : 0.3);
  h.OczkoY = static_cast<float>(w.dY > 0 ? w.dY : 0.3);
  TParametryObszaru& p = e.Obszary.Obszar;
  p = TParametryObszaru{};
  p.Plaszczyzna = w.Plaszczyzna;
  p.Material = w.MaterialElementow;
  p.Grubosc = 1;
  e.ListaWezlow.clear();
  e.Obszary.DrugaListaWezlow.clear();
  if (!ZapiszMaterialyStartu(e, w)) return false;
  if (w.ZapiszGrubosc) {
    if (!ZapisUdany(e, e.Pliki().GRU, e.Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{w.Grubosc}))) return false;
    e.LiczbaGrubosci = 1;
  }
  return ZapiszNaglowekZadania(e);
}

}  // namespace

bool StartObszaru(Edytor& e, TFormDane& okno, TFormStartObszaru& d, const std::function<bool(WyborObszaru&)>& wybor) {
  TNaglowekZadania& h = e.Naglowek();
  const TNaglowekZadania przed = h;
  okno.ZapiszJako.SetVisible(false);
  okno.PanelMenu.SetVisible(false);
  d.ImportujPodklad = [&okno](const std::string& plik, ZakresPodkladu& z, bool zFragmentem) {
    return okno.PodkladCAD ? okno.PodkladCAD->Importuj(plik, z, zFragmentem) : UmieszczeniePodkladu::Odrzucone;
  };
  d.UmiescPodklad = [&okno](ZakresPodkladu& z) { return okno.PodkladCAD && okno.PodkladCAD->UmiescWczytany(z); };
  std::optional<WyborObszaru> pierwszy;
  for (;;) {
    if (d.ShowModal() != ui::mrOk) {
      // A start given up takes its underlay with it.
      if (d.PodkladWczytany && okno.PodkladCAD) okno.PodkladCAD->Porzuc();
      h = przed;
      okno.PanelMenu.SetVisible(true);
      okno.PrzerwanyStart = true;
      okno.KoniecTrybuEdycji(false, false);
      return false;
    }
    if (d.FragmentPodkladu && okno.PodkladCAD) {
      // "Fragment" of the placement: a window cuts the drawing, then the
      // plate's start opens again on the fragment.
      okno.PanelMenu.SetVisible(true);
      okno.PrzerwanyStart = false;
      okno.PodkladCAD->RozpocznijFragment([&okno, &e] { okno.NowyModelPlyty(e); });
      return false;
    }
    if (d.Obszar() == KodObszaru::ZPlikow) {
      h.OczkoX = static_cast<float>(TekstNaLiczbe(e.Liczby, d.EditdX.Text()));
      h.OczkoY = static_cast<float>(TekstNaLiczbe(e.Liczby, d.EditdY.Text()));
      d.ZapiszWybor(h);
      // The model's materials as the dialog chose them; the elements read
      // take the chosen one. The thickness groups come from the files.
      const bool bezMaterialu = e.LiczbaMaterialow <= 0;
      const WyborObszaru w = d.Wybor(h);
      if (bezMaterialu) {
        if (!ZapiszMaterialyStartu(e, w)) {
          h = przed;
          continue;
        }
      }
      okno.PanelMenu.SetVisible(true);
      okno.PrzerwanyStart = false;
      if (!CzytajModelZTekstu(e, okno) && bezMaterialu && e.LiczbaWezlow() <= 0) {
        // Nothing read: the empty task as it was.
        static_cast<void>(ZapisUdany(e, e.Pliki().MAT, e.Pliki().MAT.Usun()));  // its message is shown
        e.LiczbaMaterialow = 0;
      } else if (bezMaterialu) {
        NadajMaterialStartu(e, w);
      }
      break;
    }
    WyborObszaru w;
    if (!wybor(w)) {
      h = przed;
      continue;
    }
    // On an underlay the quadrilateral and the triangle are drawn: their
    // corners are picked on the drawing once the start closes.
    if (!w.Model && d.PodkladWczytany && (w.kod == KodObszaru::Czworokat || w.kod == KodObszaru::Trojkat)) {
      if (PrzygotujPierwszyObszar(e, w)) {
        pierwszy = w;
        break;
      }
      h = przed;
      continue;
    }
    if (w.Model ? w.Model(e) : UtworzObszarStartowy(e, w)) {
      NadajMaterialStartu(e, w);
      break;
    }
    h = przed;
  }
  okno.PanelMenu.SetVisible(true);
  okno.PrzerwanyStart = false;
  e.ListaWezlow.clear();
  if (e.LiczbaWezlow() > 0) {
    OdswiezSzkic(e);
    okno.PokazPrzyciskiGlowne(true);
    okno.KoniecTrybuEdycji(true, true);
  }
  KomunikatEdytora(e, KomunikatInformacja, "Zawsze kończ pracę przyciskiem Zamknij", "");
  if (pierwszy && okno.EdycjaGeometrii) {
    // The drawing fills the sketch as the start placed it.
    DopasujSkaleNowegoModelu(e, pierwszy->X, pierwszy->Y);
    RzutujPodkladCAD(e);
    okno.Przerysuj();
    okno.EdycjaGeometrii->RozpocznijObszar(static_cast<int>(
        pierwszy->kod == KodObszaru::Czworokat ? KsztaltObszaru::Czworokat : KsztaltObszaru::Trojkat));
    return false;
  }
  okno.Przerysuj();
  return e.LiczbaPlaskich() > 0;
}

}  // namespace qd6::edytor
