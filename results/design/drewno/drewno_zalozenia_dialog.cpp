// The assumptions of a timber design and the list of load-duration classes.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/drewno/drewno_dane.h"
#include "results/design/drewno/drewno_dialogi.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/zestaw_okien/pomoc_tekstowa.h"
#include "results/wyniki.h"
#include "results/rejestracja_formy.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

std::uint8_t& BajtN(Wyniki& w, int offset) { return BajtNaglowka(w.NaglowekZadania, offset); }

std::string Mpa(const Wyniki& w, double v) { return G4(w, v) + " MPa"; }

// The text of a variant item: "3.Name", or "5/2.Name" for an added one.
std::string OpisWariantu(Wyniki& w, std::int32_t v, const TSchematObciazen& r) {
  const std::int32_t bazowe = w.LiczbaBazowych();
  std::string t = std::to_string(v);
  if (v > bazowe) t.append("/").append(std::to_string(v - bazowe));
  return t + "." + r.Nazwa.Tekst();
}

void CzytajRekordyWariantow(Wyniki& w) {
  auto& r = w.Drewno.RekordyWariantow;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), r));  // its message is shown
  const std::size_t n = static_cast<std::size_t>(std::max(0, w.LiczbaWariantow()));
  if (r.size() > n) r.resize(n);
}

bool ZapiszRekordyWariantow(const Wyniki& w) {
  if (w.Drewno.RekordyWariantow.empty()) return true;
  return w.Plik("WAR", sizeof(TSchematObciazen)).ZapiszWszystkie(w.Drewno.RekordyWariantow) == StanPliku::Ok;
}

}  // namespace

// ---------------------------------------------------------------------------
// TFormStaleDr

TFormStaleDr::TFormStaleDr(Wyniki& w) : Form("TFormStaleDr"), w_(w) {
  SetCaption("Zalożenia do wymiarowania drewna");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBox1.SetCaption(" Plik dokumentacji ");
  LabelPlik.SetCaption("zadanie.WDR");
  LabelLiczba.SetCaption("Liczba analiz:");
  RadioButtonOdNowa.SetCaption("Od nowa");
  RadioButtonDopisac.SetCaption("Dopisać");
  CheckBoxPelna.SetCaption("Pełna lista");
  GroupBox2.SetCaption(" Warunki środowiskowe ");
  LabelKlasa.SetCaption("Klasa użytkowania konstrukcji");
  ComboBoxDrewno.Style = ui::csDropDownList;
  for (const char* k : {"Klasa 1", "Klasa 2", "Klasa 3"}) ComboBoxDrewno.Items().Add(k);
  SpeedButtonOpis.SetCaption("?");
  SpeedButtonOpis.SetHint("Opis klasy użytkowania");
  LabelTrwania.SetCaption("Klasa trwania obciążenia");
  SpeedButtonListaKlas.SetCaption("Lista klas");
  SpeedButtonListaKlas.SetHint("Lista klas trwania obciążenia i atrybuty schematów");
  SpeedButtonUsun.SetCaption("Usuń dane");
  LabelKmod.SetCaption("Kmod");
  GroupBoxSGN.SetCaption(" SGN ");
  RadioButtonObw.SetCaption("Obwiednia");
  RadioButtonWar.SetCaption("Wariant");
  ComboBoxObw.Style = ui::csDropDownList;
  ComboBoxWar.Style = ui::csDropDownList;
  ComboBoxWar.SetHint("Wariant wyników");
  EditMn.SetHint("Mnożnik obciążenia");
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonNowy.SetCaption("Nowy wariant");
  SpeedButtonKrok.SetCaption("Krok");
  SpeedButtonKrok.SetHint("Zmiana odległości między analizowanymi przekrojami ");
  GroupBoxSGU.SetCaption(" SGU ");
  RadioButtonObwU.SetCaption("Obwiednia");
  RadioButtonWarU.SetCaption("Warianty");
  CheckBoxZginanie.SetCaption("Zwiększenie wytrzymałości na zginanie i rozciąganie przekroju prostokątnego");
  GroupBoxInne.SetCaption(" Wytrzymałości charakterystyczne ");
  struct P {
    ui::Label& l;
    ui::Edit& e;
    ui::UpDown& u;
    const char* t;
    const char* v;
  };
  for (const P& p : {P{LabelFtk, EditFtk, UpDownFtk, "na rozciąganie", "8 MPa"},
                     P{LabelFck, EditFck, UpDownFck, "na ściskanie", "16 MPa"},
                     P{LabelFmk, EditFmk, UpDownFmk, "na zginanie", "14 MPa"},
                     P{LabelFvk, EditFvk, UpDownFvk, "na ścinanie", "1,7 MPa"}}) {
    p.l.SetCaption(p.t);
    p.e.SetText(p.v);
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Obliczenie nośności przekrojowych");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamyakanie okna bez dalszych działań");
  SpeedButtonHelp.SetCaption("?");
  // The documentation file beside OK under its group; the environment at
  // the right; the ultimate limit state's envelope or variant with its
  // list, step, factor and buttons in two rows; the serviceability
  // variants beside their list; the characteristic strengths only where
  // the task asks for its own (without them the dialog is shorter).
  const auto wytrzymalosc = [](ui::Label& l, ui::Edit& e, ui::UpDown& u) { return ui::Column{&l, ui::Spin(e, u, 8)}; };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Group(GroupBox1, {ui::Row{&LabelPlik, ui::Item(&LabelLiczba).Texts({"Liczba analiz: 99999"})},
                                                ui::Row{&RadioButtonOdNowa, &RadioButtonDopisac}, &CheckBoxPelna}),
                          ui::Stretch(), ui::Buttons{&SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOK}},
               ui::Group(GroupBox2, {&LabelKlasa, ui::Row{ui::Chars(ComboBoxDrewno, 8), &SpeedButtonOpis}, &LabelTrwania,
                                     ui::Row{&SpeedButtonListaKlas, &SpeedButtonUsun},
                                     ui::Row{&LabelKmod, ui::Spin(EditKmod, UpDownKmod, 6)}})},
       ui::Group(GroupBoxSGN, ui::Grid(4, {&RadioButtonObw, ui::Chars(ComboBoxObw, 22), ui::Item(&SpeedButtonKrok).Texts({"Krok: 10,00 m"}),
                                           &SpeedButtonLista, &RadioButtonWar, ui::Chars(ComboBoxWar, 22),
                                           ui::Spin(EditMn, UpDownMn, 5), &SpeedButtonNowy})),
       ui::Group(GroupBoxSGU, ui::Row{ui::Column{&RadioButtonObwU, &RadioButtonWarU},
                                      ui::Item(&CheckListBox).Chars(40).Lines(4).Fill()}),
       &CheckBoxZginanie,
       ui::Item(ui::Group(GroupBoxInne, ui::Row{wytrzymalosc(LabelFtk, EditFtk, UpDownFtk), wytrzymalosc(LabelFck, EditFck, UpDownFck),
                                                wytrzymalosc(LabelFmk, EditFmk, UpDownFmk),
                                                wytrzymalosc(LabelFvk, EditFvk, UpDownFvk)}))
           .Collapse(),
       &LabelEnter});

  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Drewno/Założenia"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Drewno/Założenia"); };
  ComboBoxDrewno.OnChange = [this](ui::Component*) { ComboBoxDrewnoChange(); };
  SpeedButtonOpis.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Drewno/Klasa użytkowania " + std::to_string(ComboBoxDrewno.ItemIndex() + 1));
  };
  SpeedButtonListaKlas.OnClick = [this](ui::Component*) { SpeedButtonListaKlasClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  RadioButtonObw.OnClick = [this](ui::Component*) { RadioButtonObwClick(); };
  RadioButtonWar.OnClick = [this](ui::Component*) { RadioButtonObwClick(); };
  ComboBoxObw.OnChange = [this](ui::Component*) { ComboBoxObwChange(); };
  ComboBoxWar.OnChange = [this](ui::Component*) { ComboBoxWarChange(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  SpeedButtonNowy.OnClick = [this](ui::Component*) { SpeedButtonNowyClick(); };
  SpeedButtonKrok.OnClick = [this](ui::Component*) { LabelKrokClick(); };
  RadioButtonObwU.OnClick = [this](ui::Component*) { RadioButtonObwUClick(); };
  RadioButtonWarU.OnClick = [this](ui::Component*) { RadioButtonWarUClick(); };
  CheckListBox.OnClickCheck = [this](ui::Component*) { CheckListBoxClick(); };
  RadioButtonOdNowa.OnClick = [this](ui::Component*) { RadioButtonOdNowaClick(); };
  RadioButtonDopisac.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  CheckBoxPelna.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  EditMn.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (KlawiszPolaLiczby(k, LabelEnter)) MnoznikEnter();
  };
  UpDownMn.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownMnClick(b == ui::btNext); };
  EditKmod.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (KlawiszPolaLiczby(k, LabelEnter)) ButtonOK.SetFocus();
  };
  UpDownKmod.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownKmodClick(b == ui::btNext); };
  struct W {
    ui::Edit& e;
    ui::UpDown& u;
    ui::WinControl& n;
  };
  for (const W& p : {W{EditFtk, UpDownFtk, EditFck}, W{EditFck, UpDownFck, EditFmk}, W{EditFmk, UpDownFmk, EditFvk},
                     W{EditFvk, UpDownFvk, ButtonOK}}) {
    ui::Edit* e = &p.e;
    ui::WinControl* n = &p.n;
    p.e.OnKeyPress = [this, e, n](ui::Component*, ui::KeyChar& k) {
      if (KlawiszPolaLiczby(k, LabelEnter)) WytrzymaloscEnter(*e, *n);
    };
    p.u.OnClick = [this, e](ui::Component*, ui::UDBtnType b) { UpDownWytrzymalosciClick(*e, b == ui::btNext); };
  }
}

void TFormStaleDr::WypelnijListyWariantow() {
  const auto& r = w_.Drewno.RekordyWariantow;
  ComboBoxWar.Items().Clear();
  CheckListBox.Items().Clear();
  for (std::size_t i = 0; i < r.size(); ++i) {
    const std::string t = OpisWariantu(w_, static_cast<std::int32_t>(i + 1), r[i]);
    ComboBoxWar.Items().Add(t);
    CheckListBox.Items().Add(t);
    CheckListBox.SetChecked(static_cast<int>(i), r[i].WymiarowanieDrewna != 0);
  }
}

void TFormStaleDr::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  Wyniki& w = w_;
  TStanDrewna& d = w.Drewno;
  d.ListaSprawdzonychPretow.clear();
  SpeedButtonUsun.SetEnabled(w.Plik("DDR", 1).Istnieje());
  SpeedButtonKrok.SetCaption("Krok: " + F(w, 2, w.OdlegloscRobocza) + " m");
  SpeedButtonKrok.SetVisible(w.TypModelu() >= TypModeluZadania::BelkaProsta);
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Drewno/Założenia");

  CzytajRekordyWariantow(w);
  WypelnijListyWariantow();
  if (LiczbaZaznaczonych(CheckListBox) > 0)
    RadioButtonWarU.SetChecked(true);
  else
    RadioButtonObwU.SetChecked(true);

  const TypModeluZadania typ = w.TypModelu();
  ComboBoxObw.Items().Clear();
  if (d.DrewnoEN && ((typ >= TypModeluZadania::KrataPlaska && typ <= TypModeluZadania::Rama3D) || typ == TypModeluZadania::Powloka)) {
    ComboBoxObw.Items().Add("Automat wg EN");
    if (w.Plik("DEN", 1).Istnieje()) ComboBoxObw.Items().Add("Wybór z kombinacji EN");
    BajtN(w, OgObwiedniaDrewna) = 1;
  } else {
    ComboBoxObw.Items().Add("Sumowanie");
    ComboBoxObw.Items().Add("Wybór ze stałych");
    BajtN(w, OgObwiedniaDrewna) = 3;
  }
  ComboBoxObw.SetItemIndex(0);
  const bool obwiedniaSGN = w.LiczbaBazowych() >= 2;
  RadioButtonObw.SetVisible(obwiedniaSGN);
  RadioButtonObwU.SetVisible(w.LiczbaWariantow() >= 2);
  if (WariantDrewnaNaglowka(w.NaglowekZadania) != 0 || !obwiedniaSGN) {
    RadioButtonWar.SetChecked(true);
  } else {
    RadioButtonObw.SetChecked(true);
  }
  CheckBoxPelna.SetChecked(BajtN(w, OgPelnaListaDrewna) != 0);

  RadioButtonOdNowa.SetEnabled(false);
  RadioButtonDopisac.SetEnabled(false);
  LabelLiczba.SetVisible(false);
  if (w.Plik("WDR", 1).Istnieje()) {
    bool uszkodzony = false;
    const int liczba = LiczbaAnaliz(w.Sciezka("WDR"), uszkodzony);
    if (uszkodzony) {
      Komunikat(w_, "INFORMACJA", "Plik .WDR jest uszkodzony");
      RadioButtonOdNowa.SetChecked(true);
    }
    if (w.Plik("WDR", 1).Istnieje()) {
      RadioButtonOdNowa.SetEnabled(true);
      RadioButtonDopisac.SetEnabled(true);
      RadioButtonDopisac.SetChecked(true);
      LabelLiczba.SetCaption("Liczba analiz: " + std::to_string(liczba));
      LabelLiczba.SetVisible(true);
    }
  }

  ComboBoxDrewno.SetItemIndex(std::min<int>(KlasaUzytkowania(w), 2));
  if (KmodNaglowka(w) > 0)
    EditKmod.SetText(G4(w, KmodNaglowka(w)));
  else
    ComboBoxDrewnoChange();
  if (d.DaneDrewna.empty()) ZbudujDaneDrewna(w);

  GroupBoxInne.SetVisible(d.DrewnoInne);
  if (CzytajWytrzymalosciDrewna(w)) {
    const TWytrzymalosciDrewna& f = d.WytrzymalosciDrewna;
    EditFtk.SetText(Mpa(w, f.ftk));
    EditFck.SetText(Mpa(w, f.fck));
    EditFmk.SetText(Mpa(w, f.fmk));
    EditFvk.SetText(Mpa(w, f.fvk));
  }
  CheckBoxZginanie.SetChecked(BajtN(w, OgZwiekszenieWytrzymalosci) == 1);
  LabelEnter.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormStaleDr::PokazWyborSGN(bool obwiednia) {
  SpeedButtonNowy.SetVisible(!obwiednia);
  ComboBoxWar.SetVisible(!obwiednia);
  EditMn.SetVisible(!obwiednia);
  UpDownMn.SetVisible(!obwiednia);
  ComboBoxObw.SetVisible(obwiednia);
}

void TFormStaleDr::RadioButtonObwClick() {
  Wyniki& w = w_;
  if (RadioButtonObw.Checked()) {
    WyroznijWybor(RadioButtonObw, RadioButtonWar);
    PokazWyborSGN(true);
    SpeedButtonLista.SetVisible(true);
    SpeedButtonLista.SetHint("Lista wariantów");
    ComboBoxObw.SetItemIndex(std::max(0, BajtN(w, OgObwiedniaDrewna) - 3));
    return;
  }
  WyroznijWybor(RadioButtonWar, RadioButtonObw);
  PokazWyborSGN(false);
  ComboBoxWar.SetItemIndex(std::max(0, WariantDrewnaNaglowka(w.NaglowekZadania) - 1));
  ComboBoxWarChange();
}

void TFormStaleDr::ComboBoxWarChange() {
  Wyniki& w = w_;
  const std::int32_t v = ComboBoxWar.ItemIndex() + 1;
  if (v < 1) return;
  w.BiezacyWariant = v;
  UstawWariantDrewnaNaglowka(w.NaglowekZadania, v);
  BajtN(w, OgObwiedniaDrewna) = 0;
  ZapiszNaglowekZadania(w);
  const bool dodany = v > w.LiczbaBazowych();
  SpeedButtonLista.SetVisible(dodany);
  SpeedButtonLista.SetHint("Lista składników dodatkowego wariantu");
  std::uint8_t& mn = BajtN(w, OgMnoznikWariantu);
  if (dodany) {
    EditMn.SetText(TekstJedynki(w));
    EditMn.SetReadOnly(true);
    EditMn.SetColor(ui::clYellow);
    UpDownMn.SetVisible(false);
    mn = 100;
    return;
  }
  const auto& r = w.Drewno.RekordyWariantow;
  const std::uint8_t atr = static_cast<std::size_t>(v) <= r.size() ? r[static_cast<std::size_t>(v - 1)].Atrybut : 0;
  const bool staly = atr == 1 || atr == 10;
  if (mn == 0 || mn == 100)
    mn = staly ? 135 : 150;
  else if (mn == 135 && !staly)
    mn = 150;
  else if (mn == 150 && staly)
    mn = 135;
  EditMn.SetText(G4(w, mn / 100.0));
  EditMn.SetReadOnly(false);
  EditMn.SetColor(ui::clWindow);
  UpDownMn.SetVisible(true);
}

void TFormStaleDr::ComboBoxObwChange() {
  BajtN(w_, OgObwiedniaDrewna) = static_cast<std::uint8_t>(3 + std::max(0, ComboBoxObw.ItemIndex()));
  ZapiszNaglowekZadania(w_);
}

void TFormStaleDr::MnoznikEnter() {
  double v = TekstNaLiczbe(w_.Liczby, EditMn.Text());
  if (v > 2.55) {
    Komunikat(w_, "INFORMACJA", "Przyjęto mnożnik obciążenia: 2,55");
    v = 2.55;
  }
  BajtN(w_, OgMnoznikWariantu) = static_cast<std::uint8_t>(std::clamp(std::lround(v * 100), 0L, 255L));
  EditMn.SetText(G4(w_, BajtN(w_, OgMnoznikWariantu) / 100.0));
  ButtonOK.SetFocus();
}

void TFormStaleDr::UpDownMnClick(bool wGore) {
  double v = std::clamp(TekstNaLiczbe(w_.Liczby, EditMn.Text()) + (wGore ? 0.01 : -0.01), 0.10, 2.55);
  BajtN(w_, OgMnoznikWariantu) = static_cast<std::uint8_t>(std::lround(v * 100));
  EditMn.SetText(G4(w_, BajtN(w_, OgMnoznikWariantu) / 100.0));
  LabelEnter.SetVisible(false);
}

void TFormStaleDr::ComboBoxDrewnoChange() {
  BajtN(w_, OgKlasaUzytkowania) = static_cast<std::uint8_t>(std::max(0, ComboBoxDrewno.ItemIndex()));
  EditKmod.SetText(G4(w_, PropozycjaKmod(w_, w_.Drewno.RekordyWariantow)));
}

void TFormStaleDr::UpDownKmodClick(bool wGore) {
  const double v = std::max(0.5, TekstNaLiczbe(w_.Liczby, EditKmod.Text()) + (wGore ? 0.1 : -0.1));
  EditKmod.SetText(G4(w_, v));
  LabelEnter.SetVisible(false);
}

void TFormStaleDr::WytrzymaloscEnter(ui::Edit& pole, ui::WinControl& nastepny) {
  pole.SetText(Mpa(w_, TekstNaLiczbe(w_.Liczby, pole.Text())));
  nastepny.SetFocus();
}

void TFormStaleDr::UpDownWytrzymalosciClick(ui::Edit& pole, bool wGore) {
  pole.SetText(Mpa(w_, std::max(1.0, TekstNaLiczbe(w_.Liczby, pole.Text()) + (wGore ? 1 : -1))));
  LabelEnter.SetVisible(false);
}

void TFormStaleDr::OtworzListeKlas() {
  TFormListaKlas lista(w_);
  PrzygotujDialog(w_, lista);
  const int wynik = lista.ShowModal();
  MiejsceDialogow(w_) = {lista.Left(), lista.Top()};
  if (wynik != ui::mrOk) return;
  // The classes were saved: the records again, with the ticks of this
  // dialog laid over them.
  CzytajRekordyWariantow(w_);
  auto& r = w_.Drewno.RekordyWariantow;
  for (std::size_t i = 0; i < r.size() && static_cast<int>(i) < CheckListBox.Items().Count(); ++i)
    r[i].WymiarowanieDrewna = CheckListBox.Checked(static_cast<int>(i)) ? 1 : 0;
}

void TFormStaleDr::SpeedButtonListaKlasClick() {
  OtworzListeKlas();
  ButtonOK.SetFocus();
  ComboBoxDrewnoChange();
}

void TFormStaleDr::SpeedButtonUsunClick() {
  if (!UsunDaneDrewna(w_, true)) return;
  SpeedButtonUsun.SetEnabled(false);
  CzytajRekordyWariantow(w_);
  ComboBoxDrewnoChange();
}

void TFormStaleDr::SpeedButtonListaClick() {
  Wyniki& w = w_;
  const TOknoDrewna& o = w.Drewno.Okno;
  if (RadioButtonWar.Checked()) {
    w.BiezacyWariant = ComboBoxWar.ItemIndex() + 1;
    if (o.ListaSkladowych) o.ListaSkladowych(w.BiezacyWariant);
  } else if (o.ListaAtrybutow) {
    o.ListaAtrybutow(w.Drewno.DrewnoEN);
  }
}

void TFormStaleDr::SpeedButtonNowyClick() {
  Wyniki& w = w_;
  w.Drewno.TrybDrewna = true;
  const std::int32_t nowy = w.LiczbaWariantow() + 1;
  if (!w.Drewno.Okno.NowyWariant || !w.Drewno.Okno.NowyWariant()) return;
  CzytajRekordyWariantow(w);
  WypelnijListyWariantow();
  ComboBoxWar.SetItemIndex(std::min(nowy, ComboBoxWar.Items().Count()) - 1);
  SpeedButtonLista.SetVisible(true);
  ComboBoxWarChange();
}

void TFormStaleDr::RadioButtonObwUClick() {
  if (!RadioButtonObwU.Checked()) return;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, false);
}

void TFormStaleDr::RadioButtonWarUClick() {
  if (RadioButtonWarU.Checked() && LiczbaZaznaczonych(CheckListBox) == 0)
    Komunikat(w_, "INFORMACJA", "Wybierz warianty do SGU");
}

void TFormStaleDr::CheckListBoxClick() {
  auto& r = w_.Drewno.RekordyWariantow;
  for (std::size_t i = 0; i < r.size() && static_cast<int>(i) < CheckListBox.Items().Count(); ++i)
    r[i].WymiarowanieDrewna = CheckListBox.Checked(static_cast<int>(i)) ? 1 : 0;
  if (LiczbaZaznaczonych(CheckListBox) == 0)
    RadioButtonObwU.SetChecked(true);
  else
    RadioButtonWarU.SetChecked(true);
}

void TFormStaleDr::LabelKrokClick() {
  Wyniki& w = w_;
  const TOknoDrewna& o = w.Drewno.Okno;
  if (o.UstawOdlegloscRobocza) o.UstawOdlegloscRobocza();
  if (o.UstawDostepPrzyciskow) o.UstawDostepPrzyciskow(false);
  SpeedButtonKrok.SetCaption("Krok: " + F(w, 2, w.OdlegloscRobocza) + " m");
  ButtonOK.SetFocus();
}

void TFormStaleDr::RadioButtonOdNowaClick() {
  if (Komunikat(w_, "PYTANIE", "Usunąć plik z dokumentacją", "", "Tak", "Nie")) {
    static_cast<void>(UsunPlik(w_, w_.Plik("WDR", 1)));  // its message is shown
    LabelLiczba.SetVisible(false);
    RadioButtonOdNowa.SetEnabled(false);
    RadioButtonDopisac.SetEnabled(false);
  }
  ButtonOK.SetFocus();
}

void TFormStaleDr::ButtonOKClick() {
  Wyniki& w = w_;
  TStanDrewna& d = w.Drewno;
  if (d.DrewnoEN) {
    const std::uint8_t zestaw = w.NaglowekZadania.Bajt388;
    std::vector<TWspolczynnikiEN> en;
    if (zestaw <= 5 && w.Plik(zestaw == 0 ? "AEN" : "AE" + std::to_string(zestaw), sizeof(TWspolczynnikiEN))
                               .CzytajWszystkie(en) == StanPliku::Ok)
      for (std::size_t i = 0; i < en.size() && i < w.MnoznikiWariantowEN.size(); ++i) w.MnoznikiWariantowEN[i] = en[i];
  }
  d.WariantySGU.clear();
  for (std::size_t i = 0; i < d.RekordyWariantow.size(); ++i) {
    const bool t = RadioButtonWarU.Checked() && static_cast<int>(i) < CheckListBox.Items().Count() &&
                   CheckListBox.Checked(static_cast<int>(i));
    d.RekordyWariantow[i].WymiarowanieDrewna = t ? 1 : 0;
    if (t) d.WariantySGU.push_back(static_cast<std::int32_t>(i + 1));
  }
  ZapiszRekordyWariantow(w);
  if (RadioButtonObw.Checked() && RadioButtonObw.Visible()) {
    UstawWariantDrewnaNaglowka(w.NaglowekZadania, 0);
    w.BiezacyWariant = 0;
    w.Menu.CharakterObw = false;
    w.Menu.ObliczenObw = true;
    if (d.Okno.ObwiedniaObliczeniowa) d.Okno.ObwiedniaObliczeniowa();
    if (d.Okno.PokazNumerWariantu) d.Okno.PokazNumerWariantu(false);
    if (d.Okno.SprawdzPretyWzdluz) d.Okno.SprawdzPretyWzdluz();
  } else {
    const std::int32_t v = std::max(1, ComboBoxWar.ItemIndex() + 1);
    w.BiezacyWariant = v;
    UstawWariantDrewnaNaglowka(w.NaglowekZadania, v);
    const double f = BajtN(w, OgMnoznikWariantu) / 100.0;
    if (static_cast<std::size_t>(v) <= w.MnoznikiDodatnie.size()) w.MnoznikiDodatnie[v - 1] = f;
    if (static_cast<std::size_t>(v) <= w.MnoznikiUjemne.size()) w.MnoznikiUjemne[v - 1] = f;
    ZapiszNaglowekZadania(w);
  }
  BajtN(w, OgZwiekszenieWytrzymalosci) = CheckBoxZginanie.Checked() ? 1 : 0;
  if (!d.DaneDrewna.empty()) ZapiszDaneDrewna(w);
  BajtN(w, OgPelnaListaDrewna) = CheckBoxPelna.Checked() ? 1 : 0;
  BajtN(w, OgKlasaUzytkowania) = static_cast<std::uint8_t>(std::max(0, ComboBoxDrewno.ItemIndex()));
  if (KlasyTrwaniaZRekordow(w, d.RekordyWariantow) &&
      Komunikat(w_, "UWAGA", "Błędy w opisie klas obciążenia", "Popraw")) {
    // The list corrects the classes; the kmod typed here stays.
    OtworzListeKlas();
    KlasyTrwaniaZRekordow(w, d.RekordyWariantow);
  }
  ZapiszRekordyWariantow(w);
  if (GroupBoxInne.Visible())
    ZapiszWytrzymalosciDrewna(w, TekstNaLiczbe(w.Liczby, EditFtk.Text()), TekstNaLiczbe(w.Liczby, EditFck.Text()),
                              TekstNaLiczbe(w.Liczby, EditFmk.Text()), TekstNaLiczbe(w.Liczby, EditFvk.Text()));
  UstawKmodNaglowka(w, TekstNaLiczbe(w.Liczby, EditKmod.Text()));
  ZapiszNaglowekZadania(w);
  if (d.Okno.UkryjPanelSklad) d.Okno.UkryjPanelSklad();
  SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------------------
// TFormListaKlas

TFormListaKlas::TFormListaKlas(Wyniki& w) : Form("TFormListaKlas"), w_(w) {
  SetCaption("Lista klas obciążenia");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  for (const char* s : {"Nr", "Opis", "Klasa", "Psi", "Atrybut"}) HeaderControlListaKlas.AddSection(s, 60);
  Label1.SetCaption("Klasa");
  Label1.SetVisible(false);
  ComboBoxKlasa.Style = ui::csDropDownList;
  for (const char* k : NazwyKlasTrwania) ComboBoxKlasa.Items().Add(k);
  ComboBoxKlasa.SetVisible(false);
  LabelPsi.SetCaption("=");
  EditPsi.SetText("0,5");
  SpeedButtonPsi.SetCaption("?");
  PanelPsi.SetVisible(false);
  SpeedButtonZadaj.SetCaption("Zadaj");
  SpeedButtonZadaj.SetEnabled(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonDrukuj.SetCaption("Drukuj");
  SpeedButtonSchowek.SetCaption("Schowek");
  // The header over the list (both sized to the rows when the list is
  // shown), the class and psi of the chosen row, the buttons.
  ui::Describe(*this, {ui::Column{ui::Fixed(HeaderControlListaKlas, 400, 18), ui::Fixed(CheckListBox, 400, 160)}.Gap(0),
                       ui::Row{&Label1, ui::Chars(ComboBoxKlasa, 14),
                               ui::Group(PanelPsi, ui::Row{&LabelPsi, ui::Chars(EditPsi, 6), &SpeedButtonPsi}.Margin(2)),
                               &SpeedButtonZadaj},
                       &LabelEnter,
                       ui::Buttons{&SpeedButtonHelp, &SpeedButtonDrukuj, &SpeedButtonSchowek, ui::Stretch(),
                                   &SpeedButtonAnuluj, &ButtonOK}});
  OnShow = [this](ui::Component*) { FormActivate(); };
  CheckListBox.OnClickCheck = [this](ui::Component*) { CheckListBoxClick(); };
  ComboBoxKlasa.OnChange = [this](ui::Component*) { ComboBoxKlasaChange(); };
  SpeedButtonZadaj.OnClick = [this](ui::Component*) { SpeedButtonZadajClick(); };
  EditPsi.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    const bool enter = KlawiszPolaLiczby(k, LabelEnter);
    SpeedButtonZadaj.SetEnabled(EditPsi.Text() != " ");
    if (enter) SpeedButtonZadajClick();
  };
  SpeedButtonPsi.OnClick = [this](ui::Component*) {
    (void)PokazPlikPomocyTekstowej(w_, "Wsp.redukcji oddziaływań zmiennych", "Zmienne.rtf");  // the help service says itself when it cannot open
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Drewno/Klasy obciążenia");
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SpeedButtonAnulujClick(); };
}

void TFormListaKlas::FormActivate() {
  zmieniono_ = false;
  CzytajRekordyWariantow(w_);
  PokazListeKlas();
}

void TFormListaKlas::PokazListeKlas() {
  static const char* const atrybuty[5] = {"Wyłączony", "Stały", "Zmienny", "Warunkowy", "Zależny"};
  static const char* const klasy[5] = {"Stale", "Długotrwałe", "Średniotrwałe", "Krótkotrwałe", "Chwilowe"};
  const auto& r = w_.Drewno.RekordyWariantow;
  std::vector<std::array<std::string, 5>> wiersze;
  std::array<std::size_t, 5> szer{};
  for (std::size_t i = 0; i < r.size(); ++i) {
    const std::string psi = r[i].Psi.Tekst();
    std::array<std::string, 5> w{std::to_string(i + 1), r[i].Nazwa.Tekst(),
                                 r[i].KlasaTrwania <= 4 ? klasy[r[i].KlasaTrwania] : "",
                                 psi.empty() ? "  - " : "  " + psi, r[i].Atrybut <= 4 ? atrybuty[r[i].Atrybut] : ""};
    for (int k = 0; k < 5; ++k) szer[k] = std::max(szer[k], LiczbaZnakow(w[k]));
    wiersze.push_back(w);
  }
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, false);
  CheckListBox.Items().Clear();
  for (const auto& w : wiersze) {
    std::string t;
    for (int k = 0; k < 5; ++k) {
      t += Dopelnij(w[k], szer[k] + 2);
    }
    CheckListBox.Items().Add(t);
  }
  ui::Canvas& c = Canvas();
  int x = 0;
  for (int k = 0; k < 5; ++k) {
    const int s = c.TextWidth(std::string(szer[k] + 2, 'n'));
    HeaderControlListaKlas.Sections[static_cast<std::size_t>(k)].Width = s;
    x += s;
  }
  // Each column's caption starts where the column before it ends.
  HeaderControlListaKlas.UpdateLefts();
  const int h = c.TextHeight("A");
  const int wys = std::min(static_cast<int>(r.size() + 1) * h, std::max(h, w_.Dialogi.WysokoscSzkicu - 100));
  // The header as wide as its columns, the list 40 pixels wider (its
  // check boxes) and as tall as its rows within the sketch's height.
  ui::Resize(*this, HeaderControlListaKlas, x, 18);
  ui::Resize(*this, CheckListBox, x + 40, wys);
  zaznaczenia_ = StanZaznaczen(CheckListBox);
}

void TFormListaKlas::CheckListBoxClick() {
  auto& r = w_.Drewno.RekordyWariantow;
  const int k = KliknietaPozycja(CheckListBox, zaznaczenia_);
  if (k >= 0 && static_cast<std::size_t>(k) < r.size() && CheckListBox.Checked(k) && r[k].Atrybut == 1 &&
      r[k].KlasaTrwania == 0)
    CheckListBox.SetChecked(k, false);
  zaznaczenia_ = StanZaznaczen(CheckListBox);
  wybrane_.clear();
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    if (CheckListBox.Checked(i)) wybrane_.push_back(i + 1);
  if (wybrane_.empty()) {
    Komunikat(w_, "INFORMACJA", "Nie wybieraj obciążeń o atrybucie STAŁY");
    return;
  }
  const TSchematObciazen& p = r[static_cast<std::size_t>(wybrane_[0] - 1)];
  Label1.SetVisible(true);
  ComboBoxKlasa.SetVisible(true);
  ComboBoxKlasa.SetItemIndex(std::min<int>(p.KlasaTrwania, 4));
  PanelPsi.SetVisible(p.KlasaTrwania > 0);
  EditPsi.SetText(std::string(" ").append(p.Psi.Tekst()));
  SpeedButtonZadaj.SetEnabled(true);
  CheckListBox.SetItemIndex(-1);
}

void TFormListaKlas::ComboBoxKlasaChange() {
  const auto& r = w_.Drewno.RekordyWariantow;
  PanelPsi.SetVisible(ComboBoxKlasa.ItemIndex() > 0);
  if (wybrane_.size() == 1 && !r[static_cast<std::size_t>(wybrane_[0] - 1)].Psi.Tekst().empty())
    EditPsi.SetText(r[static_cast<std::size_t>(wybrane_[0] - 1)].Psi.Tekst());
  else
    EditPsi.SetText(w_.Liczby.KropkaDziesietna ? "0.5" : "0,5");
}

void TFormListaKlas::SpeedButtonZadajClick() {
  auto& r = w_.Drewno.RekordyWariantow;
  std::string psi = EditPsi.Text();
  if (!psi.empty() && psi[0] == ' ') psi.erase(0, 1);
  if (psi == "0") psi = w_.Liczby.KropkaDziesietna ? "0.0" : "0,0";
  const int klasa = std::max(0, ComboBoxKlasa.ItemIndex());
  for (std::int32_t n : wybrane_) {
    TSchematObciazen& s = r[static_cast<std::size_t>(n - 1)];
    s.KlasaTrwania = static_cast<std::uint8_t>(klasa);
    s.Psi.Ustaw(klasa == 0 ? "" : psi.substr(0, 3));
  }
  wybrane_.clear();
  PokazListeKlas();
  Label1.SetVisible(false);
  ComboBoxKlasa.SetVisible(false);
  PanelPsi.SetVisible(false);
  LabelEnter.SetVisible(false);
  SpeedButtonZadaj.SetEnabled(false);
  zmieniono_ = true;
}

void TFormListaKlas::ButtonOKClick() {
  const auto& r = w_.Drewno.RekordyWariantow;
  for (const TSchematObciazen& s : r)
    if (s.KlasaTrwania > 0 && s.Psi.Tekst().empty()) {
      Komunikat(w_, "UWAGA", "Brak współczynników psi", "Użyj przycisku Zadaj");
      return;
    }
  ZapiszRekordyWariantow(w_);
  SetModalResult(ui::mrOk);
}

void TFormListaKlas::SpeedButtonAnulujClick() {
  if (zmieniono_ && Komunikat(w_, "PYTANIE", "Zapisać zmiany?", "", "Tak", "Nie")) {
    ButtonOKClick();
    return;
  }
  SetModalResult(ui::mrAbort);
}

bool ZalozeniaDrewnaDialog(Wyniki& w) {
  TStanDrewna& d = w.Drewno;
  const TOknoDrewna& o = d.Okno;
  if (o.PokazNumerWariantu)
    o.PokazNumerWariantu(WariantDrewnaNaglowka(w.NaglowekZadania) != 0 && w.LiczbaWariantow() > 1);
  if (o.UstawDostepPrzyciskow) o.UstawDostepPrzyciskow(false);
  TFormStaleDr f(w);
  PrzygotujDialog(w, f);
  f.SetCaption("Założenia do wymiarowania drewna " + d.NazwaMaterialuDrewna);
  const bool ok = f.ShowModal() == ui::mrOk;
  if (ok) ZapiszNaglowekZadania(w);
  MiejsceDialogow(w) = {f.Left(), f.Top()};
  if (o.UstawDostepPrzyciskow) o.UstawDostepPrzyciskow(true);
  if (o.UkryjPanelSklad) o.UkryjPanelSklad();
  return ok;
}

namespace {

const ui::FormRegistration kRejestracjaZalozenDrewna = RejestracjaFormy<TFormStaleDr>("TFormStaleDr");
// The list as it shows three load cases: the header and the list sized to
// their rows.
const ui::FormRegistration kRejestracjaListyKlas{"Varnel6", "TFormListaKlas", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    const char* const nazwy[3] = {"Ciężar własny", "Śnieg na całym dachu", "Wiatr z lewej strony"};
    for (std::uint8_t i = 0; i < 3; ++i) {
      TSchematObciazen r{};
      r.Nazwa.Ustaw(nazwy[i]);
      r.Atrybut = i == 0 ? Staly : Zmienny;
      r.KlasaTrwania = static_cast<std::uint8_t>(i == 0 ? 0 : i + 1);
      r.Psi.Ustaw(i == 0 ? "" : "0,6");
      w.Drewno.RekordyWariantow.push_back(r);
    }
    auto f = std::make_unique<TFormListaKlas>(w);
    f->PokazListeKlas();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
