#include "editor/okno/materialy/dialogi_materialow.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/materialy/materialy_pelne.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/okno/materialy/rysunek_materialow.h"
#include "editor/porady.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// OK and "Anuluj" of a described dialog: captions and events.
void Przyciski(ui::Form& f, ui::Button& ok, ui::SpeedButton& anuluj) {
  ok.SetCaption("OK");
  EnterKonczyPola(f, ok);
  anuluj.SetCaption("Anuluj");
  anuluj.OnClick = [&f](ui::Component*) { f.SetModalResult(ui::mrAbort); };
  f.SetColor(KolorTlaOkien());
}

// A field that shows a value from a class table: read-only on yellow, or
// editable on the window colour for a value of the user's own.
void Tylko(ui::Edit& pole, bool tylkoOdczyt) {
  pole.SetReadOnly(tylkoOdczyt);
  pole.SetColor(tylkoOdczyt ? ui::clYellow : ui::clWindow);
}

std::string WartoscDialogiMaterialow(const Edytor& e, int precyzja, double v, const char* jednostka) {
  return FormatujPole(e.Liczby, 0, precyzja, 0, v) + jednostka;
}

// TMaterial::Rodzaj of a steel.
constexpr TRodzajMaterialu kRodzajStali = TRodzajMaterialu::Stal;

bool ModelMaElementy(const Edytor& e) { return e.LiczbaPretow() > 0 || e.LiczbaPlaskich() > 0; }

}  // namespace

void UstawPodglad(ui::Form& f, const Edytor& e, OpcjeZapisu& o, ui::SpeedButton& anuluj, const std::string& tytul,
                  std::initializer_list<ui::Edit*> pola) {
  for (ui::Edit* p : pola) Tylko(*p, true);
  o.Panel2.SetVisible(false);
  anuluj.SetVisible(e.LiczbaMaterialow > 1 && !e.Materialy.Odczyt);
  f.SetCaption(tytul + " (materiał: " + std::to_string(e.Materialy.Numer) + "/" + std::to_string(e.LiczbaMaterialow) + ")");
}

int WynikPodgladu(const Edytor& e) { return e.Materialy.Odczyt ? ui::mrAbort : ui::mrOk; }

void BezOpcjiZapisu(OpcjeZapisu& o) {
  if (o.RadioButtonNowy.Visible()) return;
  // The panel gives its room up (it collapses in the description).
  o.Panel2.SetVisible(false);
}

OpcjeZapisu::OpcjeZapisu(ui::Form& f, const std::string& zamien)
    : Panel2(&f, "Panel2"), RadioButtonNowy(&Panel2, "RadioButtonNowy"), RadioButtonStary(&Panel2, "RadioButtonStary") {
  RadioButtonStary.SetCaption(zamien);
}

void OpcjeZapisu::Ustaw(const Edytor& e) {
  const bool elementy = ModelMaElementy(e);
  const bool edycja = e.Materialy.Edycja;
  RadioButtonNowy.SetCaption("Dodaj materiał nr: " + std::to_string(e.LiczbaMaterialow + 1));
  RadioButtonNowy.SetVisible(e.LiczbaMaterialow > 0 && elementy && !edycja);
  // Editing a material of several rewrites it in place: neither option is
  // offered then.
  RadioButtonStary.SetVisible(e.LiczbaMaterialow == 1 && elementy && !e.Materialy.Podglad);
  if (e.LiczbaMaterialow == 1 || edycja) RadioButtonStary.SetChecked(true);
  else RadioButtonNowy.SetChecked(true);
  if (e.Materialy.ZDialoguObszaru) {
    RadioButtonNowy.SetChecked(true);
    RadioButtonNowy.SetVisible(false);
    RadioButtonStary.SetVisible(false);
  }
  Panel2.SetVisible(RadioButtonNowy.Visible() || RadioButtonStary.Visible());
}

void OpcjeZapisu::UstawDlaGruntu(const Edytor& e) {
  // A wall keeps its soil as material 1, edited in place by default; a
  // further soil can still be added beside it, whatever the model holds.
  const bool podglad = e.Materialy.Podglad;
  RadioButtonNowy.SetVisible(e.LiczbaMaterialow > 0 && !podglad);
  RadioButtonStary.SetVisible(e.LiczbaMaterialow == 1 && !podglad);
  if (e.LiczbaMaterialow == 1 || e.Materialy.Edycja) RadioButtonStary.SetChecked(true);
  else RadioButtonNowy.SetChecked(true);
  Panel2.SetVisible(RadioButtonNowy.Visible() || RadioButtonStary.Visible());
  gruntu_ = true;
}

DialogMaterialu::DialogMaterialu(Edytor& e, const std::string& klasa, const std::string& zamien)
    : Form(klasa), Opcje(*this, zamien), ButtonOK(this, "ButtonOK"), SpeedButtonAnuluj(this, "SpeedButtonAnuluj"),
      SpeedButtonHelp(this, "SpeedButtonHelp"), SpeedButtonRysuj(this, "SpeedButtonRysuj"), e_(e) {}

void DialogMaterialu::PrzyciskRysuj() {
  SpeedButtonRysuj.SetCaption("[R]ysuj");
  SpeedButtonRysuj.SetVisible(false);
  SpeedButtonRysuj.OnClick = [this](ui::Component*) {
    if (Rysuj) Rysuj();
    ButtonOK.SetFocus();
  };
}

void DialogMaterialu::Rozmiesc() {
  if (e_.Materialy.Podglad || e_.Materialy.Odczyt) SpeedButtonRysuj.SetVisible(true);
  BezOpcjiZapisu(Opcje);
}

ui::Column DialogMaterialu::Kolumna(std::vector<ui::Item> tresc, const ui::Item& pod) {
  tresc.push_back(ui::Item(ui::Group(Opcje.Panel2, {&Opcje.RadioButtonNowy, &Opcje.RadioButtonStary})).Collapse());
  tresc.push_back(pod);
  tresc.push_back(ui::Buttons{&ButtonOK, &SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj,
                              ui::Item(&SpeedButtonRysuj).Collapse()});
  return ui::Column(tresc);
}

void DialogMaterialu::Opisz(const ui::Item& lewa, std::vector<ui::Item> tresc, const ui::Item& pod) {
  ui::Describe(*this, ui::Row{lewa, Kolumna(std::move(tresc), pod)});
}

void DialogMaterialu::Opisz(std::vector<ui::Item> tresc, const ui::Item& pod) {
  ui::Describe(*this, Kolumna(std::move(tresc), pod));
}

void DialogMaterialu::KlawiszeOK() {
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == 8) SpeedButtonHelp.Click();
    else if (Skroty) Skroty(k);
  };
}

bool DialogMaterialu::ZamknijPodglad() {
  if (!e_.Materialy.Podglad) return false;
  SetModalResult(WynikPodgladu(e_));
  return true;
}

void DialogMaterialu::Zatwierdz(const TMaterial& m) {
  if (!SprawdzWartosciMaterialu(e_, m)) return;
  Wynik = m;
  Dodaj = Opcje.Dodaj() && (Opcje.Gruntu() || !e_.Materialy.Edycja);
  SetModalResult(ui::mrOk);
}

ObrazOsiPretow::ObrazOsiPretow(ui::Form* f)
    : LabelWsp(f, "LabelWsp"), SpeedButton_B(f, "SpeedButton_B"), SpeedButton_EN(f, "SpeedButton_EN") {
  LabelWsp.SetCaption("Układ wsp.w prętach");
  for (ui::PaintBox* p : {&SpeedButton_B, &SpeedButton_EN}) {
    p->SetVisible(false);
    p->OnPaint = [p, en = p == &SpeedButton_EN](ui::Component*) {
      RysujUkladWspPreta(p->Canvas(), p->Width(), p->Height(), en);
    };
  }
}

void ObrazOsiPretow::Rozmiesc(const Edytor& e) {
  const TypModeluZadania typ = e.TypModelu();
  const bool osie = !((typ >= TypModeluZadania::OsiowaSymetria && typ <= TypModeluZadania::Plyta) ||
                      (typ == TypModeluZadania::Powloka && e.LiczbaPretow() == 0));
  LabelWsp.SetVisible(osie);
  // Without the axes the picture and its label give their room up.
  if (!osie) {
    SpeedButton_B.SetVisible(false);
    SpeedButton_EN.SetVisible(false);
  }
}

ui::Item ObrazOsiPretow::Opis() {
  // The pictures are drawn to 120 pixels a side.
  return ui::Item(ui::Column{ui::Item(&LabelWsp).Collapse(),
                             ui::Item(ui::Stack{ui::Fixed(SpeedButton_B, 120, 120).Collapse(),
                                                ui::Fixed(SpeedButton_EN, 120, 120).Collapse()})});
}

void ObrazOsiPretow::Pokaz(bool en) {
  const bool osie = LabelWsp.Visible();
  SpeedButton_EN.SetVisible(osie && en);
  SpeedButton_B.SetVisible(osie && !en);
}

// --- Concrete ----------------------------------------------------------------

TFormBeton::TFormBeton(Edytor& e)
    : DialogMaterialu(e, "TFormBeton", "Zamień stary materiał"),
      ObrazOsiPretow(this),
      GroupBoxNorma(this, "GroupBoxNorma"),
      RadioButtonEN(&GroupBoxNorma, "RadioButtonEN"),
      RadioButton02(&GroupBoxNorma, "RadioButton02"),
      RadioButton99(&GroupBoxNorma, "RadioButton99"),
      RadioButton84(&GroupBoxNorma, "RadioButton84"),
      RadioButtonMost(&GroupBoxNorma, "RadioButtonMost"),
      RadioButtonL(&GroupBoxNorma, "RadioButtonL"),
      ComboBoxGat(this, "ComboBoxGat"),
      EditGat(this, "EditGat"),
      LabelKrusz(this, "LabelKrusz"),
      ComboBoxKrusz(this, "ComboBoxKrusz"),
      GroupBoxWlasnosci(this, "GroupBoxWlasnosci"),
      LabelE(&GroupBoxWlasnosci, "LabelE"),
      LabelNi(&GroupBoxWlasnosci, "LabelNi"),
      LabelG(&GroupBoxWlasnosci, "LabelG"),
      LabelAl(&GroupBoxWlasnosci, "LabelAl"),
      EditE(&GroupBoxWlasnosci, "EditE"),
      EditNi(&GroupBoxWlasnosci, "EditNi"),
      ComboBoxNi(&GroupBoxWlasnosci, "ComboBoxNi"),
      EditG(&GroupBoxWlasnosci, "EditG"),
      EditAl(&GroupBoxWlasnosci, "EditAl"),
      LabelEnter(this, "LabelEnter") {
  SetBorderStyle(ui::bsDialog);
  GroupBoxNorma.SetCaption(" Norma ");
  std::vector<ui::Item> normy;
  for (int n = 0; n < LiczbaNormBetonu; ++n) {
    ui::RadioButton* b = Przycisk(static_cast<NormaBetonu>(n));
    normy.push_back(b);
    b->SetCaption(OpisBetonu(static_cast<NormaBetonu>(n)).Przycisk);
    b->OnClick = [this, n](ui::Component*) { WybierzNorme(static_cast<NormaBetonu>(n)); };
  }
  ComboBoxGat.Style = ui::csDropDownList;
  ComboBoxGat.SetHint("Klasa betonu");
  ComboBoxGat.OnChange = [this](ui::Component*) { ZmianaKlasy(); };
  ComboBoxKrusz.Style = ui::csDropDownList;
  ComboBoxKrusz.SetHint("dla betonu lekkiego");
  ComboBoxKrusz.OnChange = [this](ui::Component*) { UstawWlasnosci(); };
  LabelE.SetCaption("Moduł sprężystości E: ");
  LabelNi.SetCaption("Liczba Poisson`a");
  ComboBoxNi.Style = ui::csDropDownList;
  ComboBoxNi.Items().Add("0,2");
  ComboBoxNi.Items().Add("0");
  ComboBoxNi.SetHint("Zero dla betonu zarysowanego");
  LabelG.SetCaption("Ciężar właściwy:");
  LabelAl.SetCaption("Wsp.rozszerzalności:");
  // E takes digits only, the unit weight and α a decimal number; while one
  // is typed "Zakończ klawiszem Enter" shows. Enter in E: a modulus of the
  // user's own, so the class becomes "Inny".
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  EditE.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') {
      FiltrujZnakLiczby(true, false, k);
      if (k != 0) LabelEnter.SetVisible(true);
      return;
    }
    k = 0;
    ZakonczPole(EditE, TekstNaLiczbe(e_.Liczby, EditE.Text()), 6, " MPa");
    ComboBoxGat.SetItemIndex(ComboBoxGat.Items().Count() - 1);
    ZmianaKlasy();
    ButtonOK.SetFocus();
  };
  const std::pair<ui::Edit*, const char*> dziesietne[] = {{&EditG, " kN/m^3"}, {&EditAl, " 1/°C"}};
  for (const auto& [pole, jednostka] : dziesietne) {
    pole->OnKeyPress = [this, pole = pole, jednostka = jednostka](ui::Component*, ui::KeyChar& k) {
      if (k != '\r') {
        FiltrujZnakLiczby(false, false, k);
        if (k != 0) LabelEnter.SetVisible(true);
        return;
      }
      k = 0;
      ZakonczPole(*pole, TekstNaLiczbe(e_.Liczby, pole->Text()), 4, jednostka);
    };
  }
  Opcje.Ustaw(e);
  Przyciski(*this, ButtonOK, SpeedButtonAnuluj);
  FokusNaOKPrzyOtwarciu(*this, ButtonOK);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Beton", "Beton");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  KlawiszeOK();
  PrzyciskRysuj();
  // The dialog opens on EN; an edited PN-B-03264:2002 record on its code.
  const bool pnb = e.Materialy.Edycja && e.Materialy.Biezacy.Rodzaj == TRodzajMaterialu::BetonPN2002;
  RadioButtonEN.SetChecked(true);
  if (pnb) RadioButton02.SetChecked(true);
  if (e.Materialy.Edycja) {
    for (ui::RadioButton* b : {&RadioButton99, &RadioButton84, &RadioButtonMost, &RadioButtonL}) b->SetVisible(false);
    const TMaterial& m = e.Materialy.Biezacy;
    if (m.Klasa >= 1 && m.Klasa <= ComboBoxGat.Items().Count()) ComboBoxGat.SetItemIndex(m.Klasa - 1);
    if (!pnb && m.Kruszywo < 4) ComboBoxKrusz.SetItemIndex(m.Kruszywo);
    ZmianaKlasy();
  }
  EditGat.SetVisible(false);
  if (e.Materialy.Podglad) {
    // The record's own code alone, its class and values as stored.
    const TMaterial& m = e.Materialy.Biezacy;
    const NormaBetonu kody[] = {NormaBetonu::PN84, NormaBetonu::PNB1999, NormaBetonu::PNB2002, NormaBetonu::Mosty,
                                NormaBetonu::Lekki, NormaBetonu::EN};
    const NormaBetonu n = JestBetonem(m.Rodzaj) ? kody[static_cast<int>(m.Rodzaj) - 11] : NormaBetonu::EN;
    Przycisk(n)->SetChecked(true);
    for (int k = 0; k < LiczbaNormBetonu; ++k) Przycisk(static_cast<NormaBetonu>(k))->SetVisible(k == static_cast<int>(n));
    GroupBoxNorma.SetEnabled(false);
    ComboBoxGat.SetVisible(false);
    const std::string nazwa = m.Nazwa.Tekst();
    EditGat.SetText(nazwa.size() > 6 ? nazwa.substr(6) : "");
    EditGat.SetVisible(true);
    Tylko(EditGat, true);
    const bool krusz = n == NormaBetonu::EN || n == NormaBetonu::Lekki;
    LabelKrusz.SetVisible(krusz);
    ComboBoxKrusz.SetVisible(krusz);
    ComboBoxKrusz.SetEnabled(false);
    if (krusz && m.Kruszywo < ComboBoxKrusz.Items().Count()) ComboBoxKrusz.SetItemIndex(m.Kruszywo);
    ComboBoxNi.SetVisible(false);
    EditNi.SetVisible(true);
    EditE.SetText(WartoscDialogiMaterialow(e_, 6, m.E, " MPa"));
    EditNi.SetText(FormatujPole(e_.Liczby, 0, 4, 0, m.Ni));
    EditG.SetText(WartoscDialogiMaterialow(e_, 4, m.CiezarObjetosciowy, " kN/m^3"));
    EditAl.SetText(WartoscDialogiMaterialow(e_, 4, m.AlfaX, " 1/°C"));
    UstawPodglad(*this, e, Opcje, SpeedButtonAnuluj, "Beton", {&EditE, &EditNi, &EditG, &EditAl});
    SpeedButtonRysuj.SetVisible(true);
  }
  if (e.Materialy.Odczyt) {
    Opcje.Panel2.SetVisible(false);
    SpeedButtonAnuluj.SetVisible(false);
    Opcje.RadioButtonNowy.SetVisible(false);
    SpeedButtonRysuj.SetVisible(true);
  }
  // The codes at the left; beside them the class (its list or, shown, its
  // name in one place) with the aggregate, over the values, where the
  // Poisson ratio's list and its field share a place.
  const auto wartosc = [](ui::Edit& pole) { return ui::Chars(pole, 12); };
  Opisz(ObrazOsiPretow::Opis(),
        {ui::Row{ui::Group(GroupBoxNorma, ui::Column(normy)),
                 ui::Column{ui::Row{ui::Stack{ui::Chars(ComboBoxGat, 10), ui::Chars(EditGat, 10)},
                                    ui::Column{&LabelKrusz, ui::Chars(ComboBoxKrusz, 16)}.Gap(0)},
                            ui::Group(GroupBoxWlasnosci,
                                      ui::Grid(2, {&LabelE, wartosc(EditE), &LabelNi,
                                                   ui::Stack{wartosc(EditNi), ui::Chars(ComboBoxNi, 12)}, &LabelG,
                                                   wartosc(EditG), &LabelAl, wartosc(EditAl)}))}}},
        &LabelEnter);
  BezOpcjiZapisu(Opcje);
  ObrazOsiPretow::Rozmiesc(e);
  Pokaz(norma_ == NormaBetonu::EN);
}

// Enter in a value field: the value with its unit, the Enter label hidden,
// the focus to OK.
void TFormBeton::ZakonczPole(ui::Edit& pole, double v, int precyzja, const char* jednostka) {
  pole.SetText(WartoscDialogiMaterialow(e_, precyzja, v, jednostka));
  LabelEnter.SetVisible(false);
  ButtonOK.SetFocus();
}

ui::RadioButton* TFormBeton::Przycisk(NormaBetonu n) {
  ui::RadioButton* p[] = {&RadioButtonEN, &RadioButton02, &RadioButton99, &RadioButton84, &RadioButtonMost, &RadioButtonL};
  return p[static_cast<int>(n)];
}

int TFormBeton::Klasa() const { return ComboBoxGat.ItemIndex() + 1; }

void TFormBeton::WybierzNorme(NormaBetonu n) {
  norma_ = n;
  Pokaz(n == NormaBetonu::EN);
  const OpisNormyBetonu& o = OpisBetonu(n);
  SetCaption(o.Tytul);
  GroupBoxWlasnosci.SetCaption(n == NormaBetonu::EN ? " Właściwości po 28 dniach " : " Właściwości ");
  ComboBoxGat.Items().Clear();
  for (const char* k : o.Klasy) ComboBoxGat.Items().Add(std::string(o.Prefiks) + k);
  ComboBoxGat.Items().Add("Inny");
  ComboBoxGat.SetItemIndex(o.Pierwsza - 1);
  ComboBoxKrusz.Items().Clear();
  if (n == NormaBetonu::EN) {
    LabelKrusz.SetCaption("Kruszywo");
    for (const char* k : KruszywaBetonu) ComboBoxKrusz.Items().Add(k);
    ComboBoxKrusz.SetItemIndex(1);
  } else if (n == NormaBetonu::Lekki) {
    LabelKrusz.SetCaption("Gęstość");
    for (int i = 0; i < LiczbaGestosciBetonuLekkiego; ++i)
      ComboBoxKrusz.Items().Add(std::to_string(GestoscBetonuLekkiego(i)) + " kg/m^3");
    ComboBoxKrusz.SetItemIndex(1);
  }
  // A dialog only showing a material changes nothing. Under EN the task's
  // first material, when it is an EN concrete, gives its class and
  // aggregate; the results the code makes obsolete go at once.
  if (!e_.Materialy.Podglad) {
    TMaterial pierwszy{};
    if (n == NormaBetonu::EN && PierwszyMaterial(e_, pierwszy) && pierwszy.Rodzaj == TRodzajMaterialu::BetonEN) {
      if (pierwszy.Klasa >= 1 && pierwszy.Klasa < ComboBoxGat.Items().Count()) ComboBoxGat.SetItemIndex(pierwszy.Klasa - 1);
      if (pierwszy.Kruszywo < ComboBoxKrusz.Items().Count()) ComboBoxKrusz.SetItemIndex(pierwszy.Kruszywo);
    }
    UsunWynikiPoWyborzeNormy(e_, n);
  }
  ZmianaKlasy();
}

void TFormBeton::ZmianaKlasy() {
  const bool inny = Klasa() < 1 || Klasa() >= ComboBoxGat.Items().Count();
  const bool lista = !inny && (norma_ == NormaBetonu::EN || norma_ == NormaBetonu::Lekki);
  LabelKrusz.SetVisible(lista);
  ComboBoxKrusz.SetVisible(lista);
  for (ui::Edit* p : {&EditE, &EditNi, &EditG}) Tylko(*p, !inny);
  // In plates EN concrete offers ν = 0 for cracked concrete.
  const bool listaNi = !inny && norma_ == NormaBetonu::EN && e_.TypModelu() == TypModeluZadania::Plyta;
  ComboBoxNi.SetVisible(listaNi);
  EditNi.SetVisible(!listaNi);
  if (listaNi) ComboBoxNi.SetItemIndex(0);
  if (!inny) UstawWlasnosci();
}

void TFormBeton::UstawWlasnosci() {
  const int kruszywo = std::max(ComboBoxKrusz.ItemIndex(), 0);
  const WlasnosciMaterialu w = WlasnosciBetonu(e_, norma_, Klasa(), kruszywo);
  EditE.SetText(WartoscDialogiMaterialow(e_, 6, w.E, " MPa"));
  EditNi.SetText(FormatujPole(e_.Liczby, 0, 4, 0, w.Ni));
  EditG.SetText(WartoscDialogiMaterialow(e_, 4, w.Ciezar, " kN/m^3"));
  EditAl.SetText(WartoscDialogiMaterialow(e_, 4, w.Alfa, " 1/°C"));
}

void TFormBeton::ButtonOKClick() {
  if (ZamknijPodglad()) return;
  WlasnosciMaterialu w;
  w.E = TekstNaLiczbe(e_.Liczby, EditE.Text());
  w.Ni = TekstNaLiczbe(e_.Liczby, ComboBoxNi.Visible() ? ComboBoxNi.Items()[std::max(ComboBoxNi.ItemIndex(), 0)] : EditNi.Text());
  w.Ciezar = TekstNaLiczbe(e_.Liczby, EditG.Text());
  w.Alfa = TekstNaLiczbe(e_.Liczby, EditAl.Text());
  const int klasa = Klasa() >= ComboBoxGat.Items().Count() ? 0 : Klasa();
  const TMaterial m = RekordBetonu(norma_, klasa, std::max(ComboBoxKrusz.ItemIndex(), 0), w);
  Zatwierdz(m);
  // The first material, or the one that replaces it, sets the axis
  // convention of bars.
  const bool jedyny = e_.LiczbaMaterialow == 0 ||
                      (e_.LiczbaMaterialow == 1 && Opcje.RadioButtonStary.Visible() && Opcje.RadioButtonStary.Checked());
  if (GetModalResult() == ui::mrOk && jedyny) e_.Materialy.UkladWspEN = RadioButtonEN.Checked();
}

// --- Steel -------------------------------------------------------------------

TFormStal::TFormStal(Edytor& e)
    : DialogMaterialu(e, "TFormStal", "Zamień stary"),
      ObrazOsiPretow(this),
      RadioButtonEN(this, "RadioButtonEN"),
      RadioButtonB(this, "RadioButtonB"),
      RadioButtonIn(this, "RadioButtonIn"),
      GroupBoxWlasnosci(this, "GroupBoxWlasnosci"),
      LabelE(&GroupBoxWlasnosci, "LabelE"),
      LabelNi(&GroupBoxWlasnosci, "LabelNi"),
      LabelG(&GroupBoxWlasnosci, "LabelG"),
      LabelAl(&GroupBoxWlasnosci, "LabelAl"),
      LabelPlast(&GroupBoxWlasnosci, "LabelPlast"),
      EditE(&GroupBoxWlasnosci, "EditE"),
      EditNi(&GroupBoxWlasnosci, "EditNi"),
      EditG(&GroupBoxWlasnosci, "EditG"),
      EditAl(&GroupBoxWlasnosci, "EditAl"),
      EditPlast(&GroupBoxWlasnosci, "EditPlast"),
      LabelEnter(this, "LabelEnter") {
  SetCaption("Stal");
  SetBorderStyle(ui::bsDialog);
  RadioButtonEN.SetCaption("PN-EN");
  RadioButtonB.SetCaption("PN-B");
  RadioButtonIn.SetCaption("Inna");
  GroupBoxWlasnosci.SetCaption(" Właściwości ");
  LabelE.SetCaption("Moduł Younga E");
  LabelNi.SetCaption("Liczba Poisson`a");
  LabelG.SetCaption("Ciężar właściwy");
  LabelAl.SetCaption("Wsp.rozszerzalności a:");
  LabelPlast.SetCaption("Granica plastyczności:");
  EditPlast.SetText("300 MPa");
  // The plastic limit serves the non-linear analyses of walls and shells.
  const bool plast = e.TypModelu() == TypModeluZadania::Tarcza ||
                     (e.TypModelu() == TypModeluZadania::Powloka && e.LiczbaPlaskich() > 0);
  LabelPlast.SetVisible(plast);
  EditPlast.SetVisible(plast);
  RadioButtonEN.OnClick = [this](ui::Component*) { WybierzNorme(NormaStali::EN); };
  RadioButtonB.OnClick = [this](ui::Component*) { WybierzNorme(NormaStali::PNB); };
  RadioButtonIn.OnClick = [this](ui::Component*) { WybierzNorme(NormaStali::Inna); };
  // Enter writes the value back: E and the plastic limit to 8 digits, ν and
  // the unit weight to 4, the thermal coefficient to 10; then OK.
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  const std::tuple<ui::Edit*, int, const char*> pola[] = {
      {&EditE, 8, " MPa"}, {&EditNi, 4, ""}, {&EditG, 4, " kN/m^3"}, {&EditAl, 10, " 1/°C"}, {&EditPlast, 8, " MPa"}};
  for (const auto& [pole, cyfry, jednostka] : pola)
    UstawPoleLiczbowe(
        e_, *pole, LabelEnter, false,
        [this, cyfry = cyfry, jednostka = std::string(jednostka)](double v) { return WartoscDialogiMaterialow(e_, cyfry, v, jednostka.c_str()); },
        [this] { ButtonOK.SetFocus(); });
  Opcje.Ustaw(e);
  Przyciski(*this, ButtonOK, SpeedButtonAnuluj);
  FokusNaOKPrzyOtwarciu(*this, ButtonOK);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Stal", "Stal");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  KlawiszeOK();
  PrzyciskRysuj();
  RadioButtonEN.SetChecked(true);
  if (!e.Materialy.Podglad && !e.Materialy.Edycja && !e.Materialy.UkladWspEN) {
    // The last material confirmed took the PN-B axes: PN-EN stays checked
    // with the form's own texts, not applied.
    EditE.SetText("210000 MPa");
    EditNi.SetText("0,3");
    EditG.SetText("77 kN/m^3");
    EditAl.SetText("0,000012 1/");
    EditPlast.SetText("300 MPa");
  }
  if (e.Materialy.Podglad || e.Materialy.Edycja) {
    // The record's own code: "Inna" by its mark, else PN-EN by the name.
    const TMaterial& m = e.Materialy.Biezacy;
    ui::RadioButton& r = m.Klasa != 0                                     ? RadioButtonIn
                         : m.Nazwa.Tekst().find("EN") != std::string::npos ? RadioButtonEN
                                                                           : RadioButtonB;
    r.SetChecked(true);
    EditE.SetText(WartoscDialogiMaterialow(e_, 8, m.E, " MPa"));
    EditNi.SetText(FormatujPole(e_.Liczby, 0, 4, 0, m.Ni));
    EditG.SetText(WartoscDialogiMaterialow(e_, 4, m.CiezarObjetosciowy, " kN/m^3"));
    EditAl.SetText(WartoscDialogiMaterialow(e_, 10, m.AlfaX, " 1/°C"));
    EditPlast.SetText(WartoscDialogiMaterialow(e_, 8, m.TrzeciaWartosc, " MPa"));
    if (e.Materialy.Podglad) {
      for (ui::RadioButton* b : {&RadioButtonEN, &RadioButtonB, &RadioButtonIn}) b->SetVisible(b == &r);
      UstawPodglad(*this, e, Opcje, SpeedButtonAnuluj, "Stal", {&EditE, &EditNi, &EditG, &EditAl, &EditPlast});
    }
  }
  // Each value field 14 characters wide beside its label (the longest a
  // value shows: "0,0000120000 1/°C").
  const auto wartosc = [](ui::Edit& p) { return ui::Chars(p, 14); };
  Opisz(ObrazOsiPretow::Opis(),
        {ui::Row{&RadioButtonEN, &RadioButtonB, &RadioButtonIn},
         ui::Group(GroupBoxWlasnosci, ui::Grid(2, {&LabelE, wartosc(EditE), &LabelNi, wartosc(EditNi), &LabelG,
                                                   wartosc(EditG), &LabelAl, wartosc(EditAl), &LabelPlast,
                                                   wartosc(EditPlast)}))},
        &LabelEnter);
  DialogMaterialu::Rozmiesc();
  ObrazOsiPretow::Rozmiesc(e);
  Pokaz(!RadioButtonB.Checked());
}

void TFormStal::WybierzNorme(NormaStali n) {
  // "Inna" pictures the EN axes.
  Pokaz(n != NormaStali::PNB);
  if (n != NormaStali::Inna) {
    const WlasnosciMaterialu w = WlasnosciStali(n);
    EditE.SetText(WartoscDialogiMaterialow(e_, 8, w.E, " MPa"));
    EditNi.SetText(FormatujPole(e_.Liczby, 0, 4, 0, w.Ni));
    EditG.SetText(WartoscDialogiMaterialow(e_, 4, w.Ciezar, " kN/m^3"));
    EditAl.SetText(WartoscDialogiMaterialow(e_, 10, w.Alfa, " 1/°C"));
    // The plastic limit of the current record: the steel edited or shown,
    // or the one last built. Another kind's value at that place, or a steel
    // stored without one (0, where the field was hidden), is no plastic
    // limit, so the field keeps its text then.
    const TMaterial& b = e_.Materialy.Biezacy;
    if (b.Rodzaj == kRodzajStali && b.TrzeciaWartosc > 0) EditPlast.SetText(WartoscDialogiMaterialow(e_, 4, b.TrzeciaWartosc, " MPa"));
  }
  Tylko(EditE, n != NormaStali::Inna);
  Tylko(EditNi, n != NormaStali::Inna);
}

void TFormStal::ButtonOKClick() {
  if (ZamknijPodglad()) return;
  const NormaStali n = RadioButtonIn.Checked() ? NormaStali::Inna : RadioButtonB.Checked() ? NormaStali::PNB : NormaStali::EN;
  const WlasnosciMaterialu w{TekstNaLiczbe(e_.Liczby, EditE.Text()), TekstNaLiczbe(e_.Liczby, EditNi.Text()), TekstNaLiczbe(e_.Liczby, EditG.Text()),
                             TekstNaLiczbe(e_.Liczby, EditAl.Text())};
  const TMaterial m = RekordStali(n, w, TekstNaLiczbe(e_.Liczby, EditPlast.Text()), EditPlast.Visible());
  const bool panel = Opcje.Panel2.Visible();
  Zatwierdz(m);
  if (GetModalResult() != ui::mrOk) return;
  e_.Materialy.UkladWspEN = n == NormaStali::EN;
  // A steel added or replaced makes the steel design data of the task
  // obsolete.
  if (panel) UsunDaneWymiarowania(e_, false);
}

// --- Timber ------------------------------------------------------------------

TFormDrewno::TFormDrewno(Edytor& e)
    : DialogMaterialu(e, "TFormDrewno", "Zamień stary materiał"),
      ObrazOsiPretow(this),
      ComboBoxGat(this, "ComboBoxGat"),
      EditGat(this, "EditGat"),
      GroupBoxNorma(this, "GroupBoxNorma"),
      RadioButtonEN(&GroupBoxNorma, "RadioButtonEN"),
      RadioButtonENG(&GroupBoxNorma, "RadioButtonENG"),
      RadioButtonLite(&GroupBoxNorma, "RadioButtonLite"),
      RadioButtonKlej(&GroupBoxNorma, "RadioButtonKlej"),
      LabelDrewno(this, "LabelDrewno"),
      GroupBoxWlasnosci(this, "GroupBoxWlasnosci"),
      LabelE(&GroupBoxWlasnosci, "LabelE"),
      LabelG(&GroupBoxWlasnosci, "LabelG"),
      LabelCiezar(&GroupBoxWlasnosci, "LabelCiezar"),
      LabelAl(&GroupBoxWlasnosci, "LabelAl"),
      EditE(&GroupBoxWlasnosci, "EditE"),
      EditG(&GroupBoxWlasnosci, "EditG"),
      EditCW(&GroupBoxWlasnosci, "EditCW"),
      EditAl(&GroupBoxWlasnosci, "EditAl"),
      PanelGestosc(this, "PanelGestosc"),
      RadioButtonChar(&PanelGestosc, "RadioButtonChar"),
      RadioButtonSred(&PanelGestosc, "RadioButtonSred"),
      LabelCW(this, "LabelCW"),
      LabelEnter(this, "LabelEnter") {
  SetCaption(" Drewno");
  SetBorderStyle(ui::bsDialog);
  ComboBoxGat.Style = ui::csDropDownList;
  ComboBoxGat.SetHint("Klasa drewna");
  ComboBoxGat.OnChange = [this](ui::Component*) { ZmianaKlasy(); };
  GroupBoxNorma.SetCaption(" Norma ");
  ui::RadioButton* p[] = {&RadioButtonEN, &RadioButtonENG, &RadioButtonLite, &RadioButtonKlej};
  for (int n = 0; n < 4; ++n) {
    p[n]->SetCaption(PrzyciskDrewna(static_cast<NormaDrewna>(n)));
    p[n]->OnClick = [this, n](ui::Component*) { WybierzNorme(static_cast<NormaDrewna>(n)); };
  }
  GroupBoxWlasnosci.SetCaption(" Właściwości ");
  LabelE.SetCaption("Moduł sprężystości E:");
  LabelG.SetCaption("Moduł sprężystości G:");
  LabelCiezar.SetCaption("Ciężar właściwy:");
  LabelAl.SetCaption("Wsp.rozszerzalności:");
  RadioButtonChar.SetCaption("char.");
  RadioButtonSred.SetCaption("średni");
  RadioButtonChar.SetChecked(true);
  RadioButtonChar.OnClick = [this](ui::Component*) { WartosciDrewna(); };
  RadioButtonSred.OnClick = [this](ui::Component*) { WartosciDrewna(); };
  LabelCW.SetVisible(false);
  // Enter writes the value back to 4 digits, its unit without a blank (the
  // thermal coefficient's with one); then OK.
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  const std::pair<ui::Edit*, const char*> pola[] = {{&EditE, "MPa"}, {&EditG, "MPa"}, {&EditCW, "kN/m^3"}, {&EditAl, " 1/°C"}};
  for (const auto& [pole, jednostka] : pola)
    UstawPoleLiczbowe(
        e_, *pole, LabelEnter, false,
        [this, jednostka = std::string(jednostka)](double v) { return WartoscDialogiMaterialow(e_, 4, v, jednostka.c_str()); },
        [this] { ButtonOK.SetFocus(); });
  Opcje.Ustaw(e);
  Przyciski(*this, ButtonOK, SpeedButtonAnuluj);
  FokusNaOKPrzyOtwarciu(*this, ButtonOK);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Drewno", "Drewno");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  KlawiszeOK();
  PrzyciskRysuj();
  RadioButtonEN.SetChecked(true);
  EditGat.SetVisible(false);
  if (e.Materialy.Podglad || e.Materialy.Edycja) {
    // The stored standard: EN by the code text, glued by the mark or the
    // name, with the stored class.
    const TMaterial& m = e.Materialy.Biezacy;
    const bool en = m.Norma.Tekst().find("PN-EN") != std::string::npos;
    const bool gl = m.Klejone != 0 || m.Nazwa.Tekst().find("GL") != std::string::npos;
    const NormaDrewna n = en ? (gl ? NormaDrewna::EN14080 : NormaDrewna::EN338)
                             : (gl ? NormaDrewna::PNBKlej : NormaDrewna::PNBLite);
    ui::RadioButton* p[] = {&RadioButtonEN, &RadioButtonENG, &RadioButtonLite, &RadioButtonKlej};
    p[static_cast<int>(n)]->SetChecked(true);
    RadioButtonSred.SetChecked(m.Srednie != 0);
    if (m.Klasa >= 1 && m.Klasa <= ComboBoxGat.Items().Count()) ComboBoxGat.SetItemIndex(m.Klasa - 1);
    ZmianaKlasy();
    EditE.SetText(WartoscDialogiMaterialow(e_, 4, m.E, " MPa"));
    EditG.SetText(WartoscDialogiMaterialow(e_, 4, m.Ni, " MPa"));
    EditCW.SetText(WartoscDialogiMaterialow(e_, 4, m.CiezarObjetosciowy, " kN/m^3"));
    EditAl.SetText(WartoscDialogiMaterialow(e_, 4, m.AlfaX, " 1/°C"));
    if (e.Materialy.Podglad) {
      for (int k = 0; k < 4; ++k) p[k]->SetVisible(k == static_cast<int>(n));
      GroupBoxNorma.SetEnabled(false);
      PanelGestosc.SetEnabled(false);
      ComboBoxGat.SetVisible(false);
      const std::string nazwa = m.Nazwa.Tekst();
      const std::size_t spacja = nazwa.find(' ');
      EditGat.SetText(spacja == std::string::npos ? "" : nazwa.substr(spacja + 1));
      EditGat.SetVisible(true);
      Tylko(EditGat, true);
      // The density radios give way to the density's name.
      PanelGestosc.SetVisible(false);
      LabelCW.SetCaption(m.Srednie != 0 ? "średni" : "charakterystyczny");
      LabelCW.SetVisible(en);
      UstawPodglad(*this, e, Opcje, SpeedButtonAnuluj, " Drewno", {&EditE, &EditG, &EditCW, &EditAl});
    }
  }
  // The class list and the shown class's name share a place; the standard's
  // line is measured with each standard's text; the density choice and the
  // density's name share a place beside the values.
  const auto wartosc = [](ui::Edit& pole) { return ui::Chars(pole, 14); };
  Opisz(ObrazOsiPretow::Opis(),
        {ui::Row{ui::Stack{ui::Chars(ComboBoxGat, 12), ui::Chars(EditGat, 12)},
                 ui::Group(GroupBoxNorma, ui::Grid(2, {&RadioButtonEN, &RadioButtonENG, &RadioButtonLite, &RadioButtonKlej}))},
         ui::Item(&LabelDrewno)
             .Texts({OpisDrewna(NormaDrewna::EN338), OpisDrewna(NormaDrewna::EN14080), OpisDrewna(NormaDrewna::PNBLite),
                     OpisDrewna(NormaDrewna::PNBKlej)}),
         ui::Row{ui::Group(GroupBoxWlasnosci, ui::Grid(2, {&LabelE, wartosc(EditE), &LabelG, wartosc(EditG), &LabelCiezar,
                                                           wartosc(EditCW), &LabelAl, wartosc(EditAl)})),
                 ui::Stack{ui::Group(PanelGestosc, {&RadioButtonChar, &RadioButtonSred}),
                           ui::Item(&LabelCW).Texts({"charakterystyczny"})}}},
        &LabelEnter);
  DialogMaterialu::Rozmiesc();
  // Timber always pictures the EN axes.
  ObrazOsiPretow::Rozmiesc(e);
  Pokaz(true);
}

void TFormDrewno::WybierzNorme(NormaDrewna n) {
  norma_ = n;
  LabelDrewno.SetCaption(OpisDrewna(n));
  ComboBoxGat.Items().Clear();
  const std::string prefiks = n == NormaDrewna::EN14080 || n == NormaDrewna::PNBKlej ? "GL" : "";
  for (const KlasaDrewna& k : KlasyDrewna(n))
    ComboBoxGat.Items().Add(prefiks + k.Nazwa + (n == NormaDrewna::EN14080 ? "h" : ""));
  ComboBoxGat.Items().Add("Inne");
  ComboBoxGat.SetItemIndex(n == NormaDrewna::EN338 ? 2 : 0);
  PanelGestosc.SetVisible(n == NormaDrewna::EN338 || n == NormaDrewna::EN14080);
  ZmianaKlasy();
}

void TFormDrewno::ZmianaKlasy() {
  const bool inne = ComboBoxGat.ItemIndex() < 0 || ComboBoxGat.ItemIndex() + 1 >= ComboBoxGat.Items().Count();
  if (norma_ == NormaDrewna::EN338 && !inne)
    LabelDrewno.SetCaption(ComboBoxGat.Text().find('C') != std::string::npos ? "Drewno lite iglaste i topola"
                                                                               : "Drewno lite liściaste bez topoli");
  if (inne)
    LabelDrewno.SetCaption(norma_ == NormaDrewna::EN338 || norma_ == NormaDrewna::PNBLite ? "Drewno lite Inne"
                                                                                          : "Drewno klejone Inne");
  for (ui::Edit* p : {&EditE, &EditG, &EditCW}) Tylko(*p, !inne);
  if (!inne) WartosciDrewna();
  else EditE.SetFocus();
}

void TFormDrewno::WartosciDrewna() {
  const int klasa = ComboBoxGat.ItemIndex() + 1;
  if (klasa < 1 || klasa >= ComboBoxGat.Items().Count()) return;
  const WlasnosciMaterialu w = edytor::WlasnosciDrewna(norma_, klasa, RadioButtonSred.Checked());
  EditE.SetText(WartoscDialogiMaterialow(e_, 6, w.E, " MPa"));
  EditG.SetText(WartoscDialogiMaterialow(e_, 6, w.Ni, " MPa"));
  EditCW.SetText(FormatujPole(e_.Liczby, 2, 15, 2, w.Ciezar) + " kN/m3");
  EditAl.SetText(WartoscDialogiMaterialow(e_, 4, w.Alfa, " 1/°C"));
}

void TFormDrewno::ButtonOKClick() {
  if (ZamknijPodglad()) return;
  const WlasnosciMaterialu w{TekstNaLiczbe(e_.Liczby, EditE.Text()), TekstNaLiczbe(e_.Liczby, EditG.Text()), TekstNaLiczbe(e_.Liczby, EditCW.Text()),
                             TekstNaLiczbe(e_.Liczby, EditAl.Text())};
  const bool srednie = PanelGestosc.Visible() && RadioButtonSred.Checked();
  const TMaterial m = RekordDrewna(norma_, ComboBoxGat.ItemIndex() + 1, srednie, w);
  const bool panel = Opcje.Panel2.Visible();
  Zatwierdz(m);
  if (GetModalResult() != ui::mrOk) return;
  e_.Materialy.UkladWspEN = norma_ == NormaDrewna::EN338 || norma_ == NormaDrewna::EN14080;
  // A timber added or replaced makes the timber design data of the task
  // obsolete.
  if (panel) UsunDaneWymiarowania(e_, true);
}

// --- Other material and soil -------------------------------------------------

TFormMatInny::TFormMatInny(Edytor& e, bool grunt)
    : DialogMaterialu(e, grunt ? "TFormMatGrunt" : "TFormMatInny", grunt ? "Zamień stary" : "Zmień stary"),
      LabelOpis(this, "LabelOpis"),
      LabelE(this, "LabelE"),
      LabelNi(this, "LabelNi"),
      LabelGa(this, "LabelGa"),
      LabelAl(this, "LabelAl"),
      LabelPlast(this, "LabelPlast"),
      LabelFi(this, "LabelFi"),
      LabelC(this, "LabelC"),
      EditOpis(this, "EditOpis"),
      EditE(this, "EditE"),
      EditNi(this, "EditNi"),
      EditGa(this, "EditGa"),
      EditAl(this, "EditAl"),
      EditPlast(this, "EditPlast"),
      EditFi(this, "EditFi"),
      EditC(this, "EditC"),
      CheckBoxUsun(this, "CheckBoxUsun"),
      SpeedButtonUsun(this, "SpeedButtonUsun"),
      SpeedButton1(this, "SpeedButton1"),
      SpeedButtonBaza(this, "SpeedButtonBaza"),
      LabelEnter(this, "LabelEnter"),
      grunt_(grunt) {
  SetCaption("Materiał");
  SetBorderStyle(ui::bsDialog);
  LabelOpis.SetCaption("Opis");
  EditOpis.SetMaxLength(80);
  LabelE.SetCaption("Moduł sprężystości E");
  LabelNi.SetCaption("Liczba Poisson`a v");
  LabelGa.SetCaption("Ciężar właściwy g");
  LabelAl.SetCaption(grunt ? "Wspoł.termiczny a" : "Współ.termiczny a");
  LabelPlast.SetCaption("Granica plastyczności");
  LabelFi.SetCaption("Kąt tarcia wewnętrznego");
  LabelC.SetCaption("Spoistość gruntu");
  EditE.SetText(grunt ? "50 MPa" : "20000 MPa");
  EditNi.SetText(grunt ? "0,2" : "0,1667");
  EditGa.SetText(grunt ? "16 kN/m^3" : "25 kN/m^3");
  EditAl.SetText("0,00001 1/°C");
  EditPlast.SetText("300 MPa");
  EditFi.SetText("20°");
  EditC.SetText("0,0 MPa");
  const bool plast = !grunt && (e.TypModelu() == TypModeluZadania::Tarcza ||
                                (e.TypModelu() == TypModeluZadania::Powloka && e.LiczbaPlaskich() > 0));
  LabelPlast.SetVisible(plast);
  EditPlast.SetVisible(plast);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelFi, &EditFi, &LabelC, &EditC}) c->SetVisible(grunt);
  // Edit and view modes: the stored values.
  if (e.Materialy.Edycja || e.Materialy.Podglad) {
    const TMaterial& m = e.Materialy.Biezacy;
    EditOpis.SetText(m.Nazwa.Tekst());
    EditE.SetText(WartoscDialogiMaterialow(e_, 4, m.E, " MPa"));
    EditNi.SetText(FormatujPole(e_.Liczby, 0, 4, 0, m.Ni));
    EditGa.SetText(WartoscDialogiMaterialow(e_, 4, m.CiezarObjetosciowy, " kN/m^3"));
    EditAl.SetText(WartoscDialogiMaterialow(e_, 4, m.AlfaX, " 1/°C"));
    EditPlast.SetText(WartoscDialogiMaterialow(e_, 4, m.TrzeciaWartosc, " MPa"));
    EditFi.SetText(WartoscDialogiMaterialow(e_, 4, m.OstatniaWartosc, "°"));
    EditC.SetText(WartoscDialogiMaterialow(e_, 4, m.TrzeciaWartosc, " MPa"));
  }
  PolaWartosci();
  Opcje.Ustaw(e);
  if (grunt) Opcje.UstawDlaGruntu(e);
  Przyciski(*this, ButtonOK, SpeedButtonAnuluj);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  KlawiszeOK();
  PrzyciskRysuj();
  // The near-void material of removed elements: walls, plates, shells.
  CheckBoxUsun.SetCaption("Dla usuwanych elementów");
  SpeedButtonUsun.SetCaption("?");
  PodlaczPorade(e_, SpeedButtonUsun, ButtonOK, "Materiał/Dla usuwanych miejsc");
  const bool usuwane = !grunt && !e.Materialy.Podglad && e.Pliki().MAT.Istnieje() && e.TypModelu() > TypModeluZadania::Rama3D;
  CheckBoxUsun.SetVisible(usuwane);
  SpeedButtonUsun.SetVisible(usuwane);
  CheckBoxUsun.OnClick = [this](ui::Component*) {
    EditE.SetText("2 MPa");
    EditGa.SetText(CzytajKropkeDziesietna() ? "0.0 kN/m^3" : "0,0 kN/m^3");
    LabelPlast.SetVisible(false);
    EditPlast.SetVisible(false);
    Opcje.RadioButtonNowy.SetChecked(true);
    Opcje.RadioButtonStary.SetVisible(!CheckBoxUsun.Checked());
  };
  // Both dialogs give the advice of one keyword; the other material's
  // dialog shows its prompter.
  // The focus on OK when the settings ask for it, else in the description.
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Materiał/Inny", grunt ? "" : "Materiał/Inny");
  // The description stays editable in view mode: the list renames the
  // material.
  if (e.Materialy.Podglad) {
    UstawPodglad(*this, e, Opcje, SpeedButtonAnuluj, "Materiał", {&EditE, &EditNi, &EditGa, &EditAl, &EditPlast, &EditFi, &EditC});
    Opcje.RadioButtonNowy.SetVisible(false);
  }
  // An entry of the base is only looked at: its browser stays the way out.
  if (e.Materialy.ZBazy && !grunt) SpeedButtonAnuluj.SetVisible(false);
  if (e.Materialy.Odczyt) {
    Opcje.Panel2.SetVisible(false);
    SpeedButtonAnuluj.SetVisible(false);
    Opcje.RadioButtonNowy.SetVisible(false);
  }
  // A value a row beside its label; the plastic limit's row stays while
  // hidden (a tick of "Dla usuwanych elementów" hides it), the soil's rows
  // and the removed elements' line only where they belong, "Dodaj do bazy"
  // not in a view.
  const auto wartosc = [](ui::Edit& pole) { return ui::Chars(pole, 12); };
  Opisz({ui::Grid(2, {&LabelOpis, ui::Row{ui::Chars(EditOpis, 10), &SpeedButton1}.Gap(2), &LabelE, wartosc(EditE),
                      &LabelNi, wartosc(EditNi), &LabelGa, wartosc(EditGa), &LabelAl, wartosc(EditAl), &LabelPlast,
                      wartosc(EditPlast), ui::Item(&LabelFi).Collapse(), wartosc(EditFi).Collapse(),
                      ui::Item(&LabelC).Collapse(), wartosc(EditC).Collapse()})},
        ui::Column{ui::Row{&LabelEnter, ui::Stretch(), ui::Item(&SpeedButtonBaza).Collapse()},
                   ui::Row{ui::Item(&CheckBoxUsun).Collapse(), ui::Item(&SpeedButtonUsun).Collapse()}});
  Rozmiesc();
}

// The description with its "Z", the value fields' number keys and Enter,
// and "Dodaj do bazy".
void TFormMatInny::PolaWartosci() {
  SpeedButton1.SetCaption("Z");
  SpeedButton1.SetVisible(!EditOpis.Text().empty());
  EditOpis.OnChange = [this](ui::Component*) { SpeedButton1.SetVisible(!EditOpis.Text().empty()); };
  SpeedButton1.OnClick = [this](ui::Component*) { EditOpis.SetText(""); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    if (grunt_) EditE.SetFocus();
    else ButtonOK.SetFocus();
  };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonBaza.SetCaption("Dodaj do bazy");
  SpeedButtonBaza.SetHint("Baza danych materiałowych");
  SpeedButtonBaza.SetVisible(!e_.Materialy.Podglad && !e_.Materialy.Odczyt);
  SpeedButtonBaza.OnClick = [this](ui::Component*) { DodajDoBazy(); };
  // Enter writes the value back (6 significant digits, the soil's 4) with
  // its unit; the other material's fields then give the focus to OK, the
  // soil's to the next field. Every value but the plastic limit allows
  // another entry of the base.
  const int cyfry = grunt_ ? 4 : 6;
  struct Pole {
    ui::Edit* pole;
    const char* jednostka;
    ui::WinControl* dalej;
    bool baza;
  };
  const Pole pola[] = {{&EditE, " MPa", grunt_ ? &EditNi : nullptr, true},
                       {&EditNi, "", grunt_ ? &EditGa : nullptr, true},
                       {&EditGa, " kN/m^3", grunt_ ? &EditAl : nullptr, true},
                       {&EditAl, " 1/°C", grunt_ ? &EditFi : nullptr, true},
                       {&EditPlast, " MPa", nullptr, false},
                       {&EditFi, "°", &EditC, true},
                       {&EditC, " MPa", nullptr, true}};
  for (const Pole& p : pola) {
    ui::Edit* pole = p.pole;
    ui::WinControl* dalej = p.dalej ? p.dalej : &ButtonOK;
    const std::string jednostka = p.jednostka;
    const bool baza = p.baza;
    // The soil's Poisson ratio keeps its text; its friction angle is checked
    // first.
    const bool bezZmiany = grunt_ && pole == &EditNi;
    UstawPoleLiczbowe(
        e_, *pole, LabelEnter, false,
        [this, pole, cyfry, jednostka, bezZmiany](double v) {
          if (bezZmiany) return pole->Text();
          return FormatujPole(e_.Liczby, 0, cyfry, 0, v) + jednostka;
        },
        [this, pole, dalej, baza] {
          if (pole == &EditFi && !KatTarciaDobry()) {
            EditFi.SetFocus();
            return;
          }
          if (baza) SpeedButtonBaza.SetEnabled(true);
          dalej->SetFocus();
        });
  }
  // A new modulus no longer fits the description taken with the old one.
  auto wlasny = EditE.OnKeyPress;
  EditE.OnKeyPress = [this, wlasny](ui::Component* c, ui::KeyChar& k) {
    const ui::KeyChar klawisz = k;
    if (wlasny) wlasny(c, k);
    if (k != 0 && ((klawisz >= '0' && klawisz <= '9') || klawisz == 8)) {
      EditOpis.SetText("");
      SpeedButtonBaza.SetEnabled(true);
    }
  };
  EditE.OnKeyDown = [this](ui::Component*, ui::Word& klawisz, ui::ShiftState) {
    if (klawisz != ui::VK_DELETE) return;
    EditOpis.SetText("");
    SpeedButtonBaza.SetEnabled(true);
  };
}

// The values as a new entry at the end of the material base: the
// description as typed, the kind of the other material, E, ν, the unit
// weight and the thermal coefficient (a soil's friction and cohesion are
// not kept there).
void TFormMatInny::DodajDoBazy() {
  TMaterial b{};
  b.Nazwa.Ustaw(EditOpis.Text());
  b.Rodzaj = TRodzajMaterialu::Inny;
  b.E = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditE.Text()));
  b.Ni = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditNi.Text()));
  b.CiezarObjetosciowy = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditGa.Text()));
  b.AlfaX = b.AlfaY = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditAl.Text()));
  const PlikZadania p = PlikBazy(FolderBaz(e_), BazaMaterialow, sizeof(TMaterial));
  if (!ZapisUdany(e_, p, p.Istnieje() ? p.Dopisz(b) : p.ZapiszWszystkie(std::vector<TMaterial>{b}))) return;
  SpeedButtonBaza.SetEnabled(false);
  ButtonOK.SetFocus();
}

// A friction angle of 45° or more is refused; the field goes back to 20°.
bool TFormMatInny::KatTarciaDobry() {
  if (TekstNaLiczbe(e_.Liczby, EditFi.Text()) < 45) return true;
  KomunikatEdytora(e_, "UWAGA", "Kąt tarcia wewnętrznego musi być mniejszy od 45°", "");
  EditFi.SetText("20°");
  return false;
}

void TFormMatInny::ButtonOKClick() {
  if (ZamknijPodglad()) return;
  if (grunt_ && !KatTarciaDobry()) return;
  const WlasnosciMaterialu w{TekstNaLiczbe(e_.Liczby, EditE.Text()), TekstNaLiczbe(e_.Liczby, EditNi.Text()), TekstNaLiczbe(e_.Liczby, EditGa.Text()),
                             TekstNaLiczbe(e_.Liczby, EditAl.Text())};
  const TMaterial m = grunt_ ? RekordGruntu(EditOpis.Text(), EditE.Text(), w, TekstNaLiczbe(e_.Liczby, EditFi.Text()),
                                            TekstNaLiczbe(e_.Liczby, EditC.Text()))
                             : RekordInny(EditOpis.Text(), EditE.Text(), EditNi.Text(), w,
                                          EditPlast.Visible() ? TekstNaLiczbe(e_.Liczby, EditPlast.Text()) : 0);
  Zatwierdz(m);
  if (GetModalResult() == ui::mrOk && !grunt_) e_.Materialy.UkladWspEN = true;
}

// --- Replace -------------------------------------------------------------------

TFormZamien::TFormZamien(Edytor& e, const std::string& etykieta, const std::vector<std::string>& wiersze,
                         const std::vector<std::string>& wierszeZamiany)
    : Form("TFormZamien"),
      Label2(this, "Label2"),
      Label3(this, "Label3"),
      ListBoxMat(this, "ListBoxMat"),
      ListBoxZam(this, "ListBoxZam"),
      CheckBoxUsun(this, "CheckBoxUsun"),
      CheckBoxWszystkie(this, "CheckBoxWszystkie"),
      Bevel1(this, "Bevel1"),
      PanelPrzyciskow(this, "PanelPrzyciskow"),
      ButtonOK(&PanelPrzyciskow, "ButtonOK"),
      SpeedButtonAnuluj(&PanelPrzyciskow, "SpeedButtonAnuluj"),
      SpeedButtonHelp(&PanelPrzyciskow, "SpeedButtonHelp"), e_(e) {
  SetCaption("Zamiana materiałów");
  SetBorderStyle(ui::bsDialog);
  const std::vector<std::string>& prawe = wierszeZamiany.empty() ? wiersze : wierszeZamiany;
  Label2.SetCaption(etykieta);
  Label3.SetCaption("zamień na");
  for (const std::string& w : wiersze) ListBoxMat.Items().Add(w);
  for (const std::string& w : prawe) ListBoxZam.Items().Add(w);
  ListBoxMat.SetColor(ui::clInfoBk);
  ListBoxZam.SetColor(ui::clInfoBk);
  CheckBoxUsun.SetCaption("Usuń zbędne dane");
  CheckBoxWszystkie.SetCaption("Wszystkie schematy");
  CheckBoxWszystkie.SetVisible(false);
  Bevel1.Shape = ui::bsLeftLine;
  ButtonOK.SetCaption("OK");
  ButtonOK.SetDefault(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    if (!Haslo().empty()) PokazPorade(e_, 2, Haslo());
    ButtonOK.SetFocus();
  };
  Rozmiesc();
  OnActivate = [this, raz = false](ui::Component*) mutable {
    if (raz) return;
    raz = true;
    if (!Haslo().empty()) Sufler(e_, Haslo());
    Rozmiesc();
    ButtonOK.SetFocus();
  };
  SetColor(KolorTlaOkien());
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ListBoxMat.OnDblClick = [this](ui::Component*) { ButtonOKClick(); };
  CheckBoxUsun.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  CheckBoxWszystkie.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  ListBoxZam.OnDblClick = [this](ui::Component*) { ButtonOKClick(); };
  // Backspace on OK is the "?", other keys go to the main window's keys.
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
}

// The lists sized to their rows: as wide as the widest row on the left in
// the lists' font plus five W's (never narrower than "Usuń zbędne dane" and 20
// pixels), as tall as their rows, but no taller than the main window's
// drawing area less 100 pixels (the dialog then stands at the top, 40);
// the check boxes under the lists, the bevel and the button panel beside
// them, "Anuluj" and "?" at the panel's top and OK at its foot.
void TFormZamien::Rozmiesc() {
  ui::Bitmap miara(1, 1);
  ui::Canvas& c = miara.Canvas();
  c.Font = ListBoxZam.GetFont();
  int najszerszy = 0;
  for (int i = 0; i < ListBoxMat.Items().Count(); ++i) najszerszy = std::max(najszerszy, c.TextWidth(ListBoxMat.Items()[i]));
  const int szer = std::max(najszerszy + 5 * c.TextWidth("W"), c.TextWidth("Usuń zbędne dane") + 20);
  int wys = ListBoxZam.Items().Count() * (c.TextHeight("H") + 4) + 4;
  ui::Form* glowne = ui::App().MainForm();
  const auto* rysunek = glowne ? dynamic_cast<const ui::Control*>(glowne->FindNamed("PaintBoxSzkic")) : nullptr;
  const bool nagore = rysunek && rysunek->Height() > 100 && wys > rysunek->Height() - 100;
  if (nagore) wys = rysunek->Height() - 100;
  const auto lista = [szer, wys](ui::ListBox& l) { return ui::Item(&l).Size(szer, wys); };
  // The right list 8 pixels beside the left one, the check boxes 8 under
  // the lists.
  ui::Describe(*this, ui::Row{ui::Column{ui::Row{ui::Item(&Label2).MinWidth(szer), &Label3}.Gap(8),
                                         ui::Column{ui::Row{lista(ListBoxMat), lista(ListBoxZam)}.Gap(8),
                                                    ui::Row{ui::Item(&CheckBoxUsun).MinWidth(szer), &CheckBoxWszystkie}.Gap(8)}
                                             .Gap(8)}
                                  .Gap(2),
                              ui::Item(&Bevel1).Size(2, 1).Grow(),
                              ui::Item(ui::Group(PanelPrzyciskow, {ui::Fill(SpeedButtonAnuluj), &SpeedButtonHelp,
                                                                   ui::Stretch(), ui::Fill(ButtonOK)}))
                                  .Grow()});
  if (nagore) SetTop(40);
}

std::string TFormZamien::Haslo() const {
  const std::string l = Label2.Caption();
  if (l == "Materiał") return "Materiał/Zamień";
  if (l == "Grubość") return "Grubości/Zamień";
  if (l == "Przekrój") return "Przekrój/Zamień";
  if (l == "Podporę") return "Podpory/Zamień";
  if (l == "Obc.liniowe") return "Liniowe/Zamiana";
  if (l == "Ciśnienia" || l == "Ciągłe") return "Ciśnienia/Zamiana";
  return "";
}

void TFormZamien::ButtonOKClick() {
  const int z = ListBoxMat.ItemIndex(), na = ListBoxZam.ItemIndex();
  if (z == na) {
    KomunikatEdytora(e_, "UWAGA", "Nie ma zamiany", "Popraw");
    return;
  }
  if (Label2.Caption() == "Podporę" && !RodzajeWierszyZamiany.empty() && z >= 0 && na >= 0) {
    auto sciana = [this](int w) {
      const std::uint8_t k = static_cast<std::size_t>(w) < RodzajeWierszyZamiany.size() ? RodzajeWierszyZamiany[w] : 0;
      return k == 4 || k == 41;
    };
    if (sciana(z) != sciana(na)) {
      KomunikatEdytora(e_, "UWAGA", "Ścianę można zamienić tylko na ścianę", "Popraw", "OK");
      return;
    }
  }
  SetModalResult(ui::mrOk);
}

namespace {

// A new steel of a frame (the bar axes' picture at the left) and of a wall
// (the plastic limit shown, no picture).
template <TypModeluZadania Typ>
std::unique_ptr<ui::FormSample> ProbkaStali() {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = Typ;
    return std::make_unique<TFormStal>(e);
  });
}
const ui::FormRegistration kRejestracjaStali{"Tobrin6", "TFormStal", ProbkaStali<TypModeluZadania::Rama3D>};
const ui::FormRegistration kRejestracjaStaliTarczy{"Tobrin6", "TFormStal/tarcza", ProbkaStali<TypModeluZadania::Tarcza>};

// A new timber of a frame, on EN 338 with its density choice.
// A new concrete of a frame, on EN with its aggregates.
const ui::FormRegistration kRejestracjaBetonu{"Tobrin6", "TFormBeton", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormBeton>(e);
  });
}};
const ui::FormRegistration kRejestracjaDrewna{"Tobrin6", "TFormDrewno", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormDrewno>(e);
  });
}};

// The other material of a wall (the plastic limit) and a wall's soil (the
// friction angle and cohesion).
template <bool Grunt>
std::unique_ptr<ui::FormSample> ProbkaInnego() {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Tarcza;
    return std::make_unique<TFormMatInny>(e, Grunt);
  });
}
const ui::FormRegistration kRejestracjaInnego{"Tobrin6", "TFormMatInny", ProbkaInnego<false>};
const ui::FormRegistration kRejestracjaGruntu{"Tobrin6", "TFormMatGrunt", ProbkaInnego<true>};
// The replacement of load types: "Wszystkie schematy" shown beside
// "Usuń zbędne dane".
const ui::FormRegistration kRejestracjaZamiany{"Tobrin6", "TFormZamien", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    auto d = std::make_unique<TFormZamien>(e, "Obc.liniowe",
                                           std::vector<std::string>{"1. Stałe 2,5 kN/m", "2. Śnieg", "3. Wiatr z lewej strony"},
                                           std::vector<std::string>{"1. Stałe 2,5 kN/m", "2. Śnieg"});
    d->CheckBoxWszystkie.SetVisible(true);
    return d;
  });
}};

}  // namespace

}  // namespace qd6::edytor
