#include "editor/okno/siatka/belka_teowa.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/okno/siatka/belki_plyty.h"
#include "editor/okno/siatka/obszar_prostokata.h"
#include "editor/porady.h"
#include "editor/przekroje/grubosci.h"
#include "editor/siatka/miejsca_belek.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string Metry(const Edytor& e, int cyfry, double v) { return FormatujLiczbe(e.Liczby, cyfry, v) + " m"; }

// The number field's keys: Enter runs `enter`, other keys are filtered and
// show the Enter hint.
void PoleLiczby(ui::WinControl& pole, std::function<void()> enter) {
  pole.OnKeyPress = [enter = std::move(enter)](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      enter();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
  };
}

// The whole divisions of a ring's middle circle at the division step.
int PodzialKola(const TParametryBelki& b) {
  if (!(b.KrokPodzialu > 0)) return 18;
  const double n = std::round(2 * std::numbers::pi * (b.Szerokosc / 200.0 + b.Promien) / b.KrokPodzialu);
  return static_cast<int>(std::clamp(n, 4.0, 1e6));
}

}  // namespace

TFormBelka::TFormBelka(Edytor& e, bool nowa) : ui::Form("TFormBelka"), e_(e), nowa_(nowa) {
  SetCaption(" Zadawanie belki teowej w płycie");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const TParametryBelki& b = e.Obszary.Belka;
  const TNaglowekZadania& h = e.Naglowek();

  GroupBoxJaka.SetCaption(" Jaka belka ");
  struct Sposob {
    ui::RadioButton* r;
    const char* opis;
  };
  for (Sposob s : {Sposob{&RadioButtonPodzial, "Przez podział pasma"}, Sposob{&RadioButtonOsi, "O osi wyznaczonej punktami"},
                   Sposob{&RadioButtonKrawedz, "Krawędziowa"}, Sposob{&RadioButtonPrzesun, "Przez przesunięcie węzłów"}}) {
    s.r->SetCaption(s.opis);
    s.r->OnClick = [this](ui::Component*) { UkladSposobow(); };
  }

  GroupBoxBelka.SetCaption(" Belka ");
  LabelSzer.SetCaption("Szerokość");
  LabelWys1.SetCaption("Cał.grubość");
  LabelWys2.SetCaption("(wysokość)");
  LabelPodz.SetCaption("Podział co");
  LabelMat.SetCaption("Materiał");
  ComboBoxMat.Style = ui::csDropDownList;
  LabelOdl1.SetCaption("Odl.węzłów");
  LabelOdl2.SetCaption("od krawędzi");

  CheckBoxPasmo.SetCaption("    Dodaj pasmo brzegowe ");
  LabelPas1.SetCaption("Szerokość pasma");
  LabelPas2.SetCaption("przy krawędzi belki");
  LabelGrPas.SetCaption("Grubość pasma");
  LabelMatPas.SetCaption("Materiał");
  ComboBoxMatPas.Style = ui::csDropDownList;

  GroupBoxOs.SetCaption(" Oś belki ");
  RadioButtonProsta.SetCaption("Prosta");
  RadioButtonLukowa.SetCaption("Łukowa");
  RadioButtonKolowa.SetCaption("Kołowa");
  RadioButtonKolowa.SetVisible(false);
  LabelProm1.SetCaption("Promień");
  LabelProm2.SetCaption("wew.");
  for (ui::RadioButton* r : {&RadioButtonProsta, &RadioButtonLukowa, &RadioButtonKolowa})
    r->OnClick = [this](ui::Component*) { UkladOsi(); };

  GroupBoxPolacz.SetCaption(" Połącz z resztą siatki ");
  CheckBoxPrawa.SetChecked(true);
  CheckBoxLewa.SetChecked(true);

  GroupBoxPolka.SetCaption(" Szerokość współpracująca ");
  LabelGorna.SetCaption("(Górna półka)");
  RadioButtonGora.SetCaption("Zlicowana górą");
  RadioButtonDol.SetCaption("Zlicowana dołem");

  LabelNazwa.SetCaption("Nazwa belki");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych, zamknięcie okna i wybór osi belki");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // The way the beam is made, the beam and its flange width at the left;
  // the edge strip under its switch, the axis, the joining and the name at
  // the right, over the buttons. The joining boxes are measured with both
  // pairs of captions they take.
  ui::Describe(
      *this,
      {ui::Row{
          ui::Column{ui::Group(GroupBoxJaka, {&RadioButtonPodzial, &RadioButtonOsi, &RadioButtonKrawedz, &RadioButtonPrzesun}),
                     ui::Group(GroupBoxBelka, ui::Grid(2, {&LabelSzer, ui::Chars(ComboBoxSzer, 12),
                                                           ui::Column{&LabelWys1, &LabelWys2}.Gap(0), ui::Chars(ComboBoxWys, 12),
                                                           &LabelPodz, ui::Spin(EditPodz, UpDownPodz, 10), &LabelMat,
                                                           ui::Chars(ComboBoxMat, 12), ui::Column{&LabelOdl1, &LabelOdl2}.Gap(0),
                                                           ui::Spin(EditOdl, UpDownOdl, 10)})),
                     ui::Group(GroupBoxPolka, {ui::Row{&LabelGorna, ui::Chars(ComboBoxPolka, 12)},
                                               ui::Row{&RadioButtonGora, &RadioButtonDol}})},
          ui::Column{&CheckBoxPasmo,
                     ui::Group(GroupBoxPasmo, ui::Grid(2, {ui::Column{&LabelPas1, &LabelPas2}.Gap(0),
                                                           ui::Spin(EditPas, UpDownPas, 10), &LabelGrPas,
                                                           ui::Chars(ComboBoxGrPas, 12), &LabelMatPas,
                                                           ui::Chars(ComboBoxMatPas, 12)})),
                     ui::Group(GroupBoxOs, ui::Row{ui::Column{&RadioButtonProsta, &RadioButtonLukowa, &RadioButtonKolowa},
                                                   ui::Column{&LabelProm1, &LabelProm2}.Gap(0),
                                                   ui::Spin(EditProm, UpDownProm, 8)}),
                     ui::Group(GroupBoxPolacz,
                               {ui::Item(&CheckBoxPrawa).Texts({"po zewnętrznej stronie", "po prawej stronie belki"}),
                                ui::Item(&CheckBoxLewa).Texts({"po wewnętrznej stronie", "po lewej stronie belki"})}),
                     ui::Row{&LabelNazwa, ui::Chars(EditNazwa, 20)}, ui::Stretch(),
                     ui::Row{&ButtonOK, &SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj}}}});

  // The lists: materials by name, thicknesses cut before "/", widths of
  // this run with two decimals (the last one chosen).
  std::vector<TMaterial> m;
  if (e.Pliki().MAT.Istnieje()) static_cast<void>(OdczytUdany(e_, e.Pliki().MAT, e.Pliki().MAT.CzytajWszystkie(m)));  // its message is shown
  for (const TMaterial& r : m) {
    ComboBoxMat.Items().Add(r.Nazwa.Tekst());
    ComboBoxMatPas.Items().Add(r.Nazwa.Tekst());
  }
  auto wybierz = [](ui::ComboBox& c, int numer) {
    if (c.Items().Count() > 0) c.SetItemIndex(numer >= 1 && numer <= c.Items().Count() ? numer - 1 : 0);
  };
  wybierz(ComboBoxMat, b.Material);
  wybierz(ComboBoxMatPas, b.MaterialPasma);
  std::vector<TGrubosc> g;
  if (e.Pliki().GRU.Istnieje()) static_cast<void>(OdczytUdany(e_, e.Pliki().GRU, e.Pliki().GRU.CzytajWszystkie(g)));  // its message is shown
  for (const TGrubosc& r : g) {
    const std::string t = OpisGrubosci(e, r);
    ComboBoxWys.Items().Add(t.substr(0, t.find('/')) + " m");
    ComboBoxGrPas.Items().Add(t.substr(0, t.find('/')) + " m");
  }
  wybierz(ComboBoxWys, b.Grubosc);
  wybierz(ComboBoxGrPas, 1);
  for (auto [c, lista] : {std::pair{&ComboBoxSzer, &e.SzerokosciBelek}, std::pair{&ComboBoxPolka, &e.SzerokosciPolek}}) {
    for (std::int32_t v : *lista) c->Items().Add(Metry(e_, 2, v / 100.0));
    if (!lista->empty()) c->SetItemIndex(static_cast<int>(lista->size()) - 1);
  }
  if (ComboBoxSzer.Text().empty()) ComboBoxSzer.SetText("0,3 m");
  if (ComboBoxPolka.Text().empty()) ComboBoxPolka.SetText("1 m");
  EditPas.SetText(b.Szerokosc < 1 ? "0,2  m" : Metry(e_, 4, b.SzerokoscPasma));
  EditOdl.SetText(b.MinOdleglosc > 0 ? Metry(e_, 4, b.MinOdleglosc) : Metry(e_, 2, (h.OczkoX + h.OczkoY) / 6.0));
  EditPodz.SetText(b.KrokPodzialu > 0 ? Metry(e_, 4, b.KrokPodzialu) : Metry(e_, 2, h.OczkoX));
  CheckBoxPasmo.SetChecked(b.Pasmo);
  EditProm.SetText(b.Promien > 0 ? Metry(e_, 4, b.Promien) : "1 m");
  if (b.Szerokosc > 0) {
    CheckBoxPrawa.SetChecked(b.PolaczPrawa);
    CheckBoxLewa.SetChecked(b.PolaczLewa);
  }
  RadioButtonGora.SetChecked(!b.ZlicowanaDolem);
  RadioButtonDol.SetChecked(b.ZlicowanaDolem);
  // New elements along an axis only in an ordinary plate.
  RadioButtonOsi.SetVisible(h.RodzajPlyty == 0);
  ui::RadioButton* sposob = b.Sposob == 3 && h.RodzajPlyty == 0 ? &RadioButtonOsi
                            : b.Sposob == 2                     ? &RadioButtonKrawedz
                                                                : &RadioButtonPrzesun;
  sposob->SetChecked(true);
  UkladSposobow();
  if (b.KsztaltOsi == 3) {
    RadioButtonKolowa.SetChecked(true);
    UkladOsi();
    EditPodz.SetText(std::to_string(PodzialKola(b)));
  }
  EditNazwa.SetText(b.Nazwa);
  Pasmo();

  // The boxes' Enter: a 0 takes the value the dialog stands for.
  auto gruboscAktualna = [this] { return e_.Przekroje.AktualnaGrubosc.h; };
  for (ui::ComboBox* c : {&ComboBoxWys, &ComboBoxGrPas})
    PoleLiczby(*c, [this, c, gruboscAktualna] {
      double v = MetryZPola(e_, c->Text());
      if (v == 0) v = gruboscAktualna();
      c->SetText(Metry(e_, 2, v));
      ButtonOK.SetFocus();
    });
  PoleLiczby(ComboBoxSzer, [this] {
    double v = MetryZPola(e_, ComboBoxSzer.Text());
    if (v == 0) v = e_.Obszary.Belka.Szerokosc / 100.0;
    ComboBoxSzer.SetText(Metry(e_, 2, v));
    ButtonOK.SetFocus();
  });
  PoleLiczby(ComboBoxPolka, [this] {
    double v = MetryZPola(e_, ComboBoxPolka.Text());
    if (v == 0) v = e_.Obszary.Belka.SzerokoscPolki / 100.0;
    ComboBoxPolka.SetText(Metry(e_, 2, v));
    ButtonOK.SetFocus();
  });
  PoleLiczby(EditOdl, [this, gruboscAktualna] {
    double v = MetryZPola(e_, EditOdl.Text());
    if (v == 0) v = gruboscAktualna();
    EditOdl.SetText(Metry(e_, 2, v));
    ButtonOK.SetFocus();
  });
  UpDownOdl.OnClick = [this](ui::Component*, ui::UDBtnType k) {
    EditOdl.SetText(Metry(e_, 2, std::max(0.01, MetryZPola(e_, EditOdl.Text()) + (k == ui::btNext ? 0.01 : -0.01))));
  };
  PoleLiczby(EditPas, [this] {
    EditPas.SetText(Metry(e_, 4, MetryZPola(e_, EditPas.Text())));
    ButtonOK.SetFocus();
  });
  UpDownPas.OnClick = [this](ui::Component*, ui::UDBtnType k) {
    double v = MetryZPola(e_, EditPas.Text()) + (k == ui::btNext ? 0.01 : -0.01);
    if (v < 1e-8) v = 0;
    EditPas.SetText(Metry(e_, 4, v));
  };
  PoleLiczby(EditPodz, [this] {
    if (!RadioButtonKolowa.Checked()) {
      double v = MetryZPola(e_, EditPodz.Text());
      if (v == 0) v = e_.Naglowek().OczkoX;
      EditPodz.SetText(Metry(e_, 4, v));
    } else {
      EditPodz.SetText(std::to_string(std::max(4L, std::lround(MetryZPola(e_, EditPodz.Text())))));
    }
    ButtonOK.SetFocus();
  });
  UpDownPodz.OnClick = [this](ui::Component*, ui::UDBtnType k) {
    const bool wiecej = k == ui::btNext;
    if (RadioButtonKolowa.Checked())
      EditPodz.SetText(std::to_string(std::max(4L, std::lround(MetryZPola(e_, EditPodz.Text())) + (wiecej ? 1 : -1))));
    else
      EditPodz.SetText(Metry(e_, 4, std::max(0.1, MetryZPola(e_, EditPodz.Text()) + (wiecej ? 0.01 : -0.01))));
  };
  PoleLiczby(EditProm, [this] {
    EditProm.SetText(Metry(e_, 4, std::max(MetryZPola(e_, EditProm.Text()), MetryZPola(e_, ComboBoxSzer.Text()))));
    ButtonOK.SetFocus();
  });
  UpDownProm.OnClick = [this](ui::Component*, ui::UDBtnType k) {
    const double v = MetryZPola(e_, EditProm.Text()) + (k == ui::btNext ? 1 : -1);
    EditProm.SetText(Metry(e_, 4, std::max(v, MetryZPola(e_, ComboBoxSzer.Text()))));
  };
  CheckBoxPasmo.OnClick = [this](ui::Component*) { Pasmo(); };

  ButtonOK.OnClick = [this](ui::Component*) { OK(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 2, RadioButtonPodzial.Checked()   ? "Dodaj belkę/Podział pasma"
                   : RadioButtonKrawedz.Checked() ? "Dodaj belkę/Krawędziowa"
                   : RadioButtonPrzesun.Checked() ? "Dodaj belkę/Przesuwanie węzłów"
                                                  : "Dodaj belkę/Przez nowe elementy");
    ButtonOK.SetFocus();
  };
  // Backspace on OK is the "?"; any other key is the main window's.
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  OtwarcieDialogu(e_, *this, "Dodaj belkę", ButtonOK, EditNazwa);
}

void TFormBelka::UkladSposobow() {
  const bool osi = RadioButtonOsi.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelOdl1, &LabelOdl2, &EditOdl, &UpDownOdl, &LabelPodz,
                                                            &EditPodz, &UpDownPodz, &CheckBoxPasmo, &GroupBoxPasmo,
                                                            &GroupBoxPolacz})
    c->SetVisible(osi);
  RadioButtonProsta.SetChecked(true);
  UkladOsi();
  if (osi) Pasmo();
  ButtonOK.SetFocus();
}

void TFormBelka::UkladOsi() {
  const bool kolo = RadioButtonKolowa.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelProm1, &LabelProm2, &EditProm, &UpDownProm})
    c->SetVisible(kolo);
  const TParametryBelki& b = e_.Obszary.Belka;
  if (kolo) {
    CheckBoxPrawa.SetCaption("po zewnętrznej stronie");
    CheckBoxLewa.SetCaption("po wewnętrznej stronie");
    LabelPodz.SetCaption("Podział koła");
    EditPodz.SetText("18");
  } else {
    CheckBoxPrawa.SetCaption("po prawej stronie belki");
    CheckBoxLewa.SetCaption("po lewej stronie belki");
    LabelPodz.SetCaption("Podział co");
    EditPodz.SetText(b.Szerokosc < 1 ? Metry(e_, 2, e_.Naglowek().OczkoX) : Metry(e_, 4, b.KrokPodzialu));
  }
}

void TFormBelka::Pasmo() {
  const bool tak = CheckBoxPasmo.Checked() && CheckBoxPasmo.Visible();
  GroupBoxPasmo.SetVisible(tak);
}

void TFormBelka::OK() {
  TParametryBelki& r = e_.Obszary.Belka;
  const std::int32_t grupa = GrupaWysokosciBelki(e_, MetryZPola(e_, ComboBoxWys.Text()));
  if (grupa == 0) {
    ComboBoxWys.SetFocus();
    return;
  }
  const long b = SzerokoscBelkiCm(e_, ComboBoxSzer.Text());
  if (b < 0) {
    ComboBoxSzer.SetFocus();
    return;
  }
  const long p = SzerokoscPolkiCm(e_, ComboBoxPolka.Text(), b);
  const bool osi = RadioButtonOsi.Checked() && RadioButtonOsi.Visible();
  const bool pasmo = osi && CheckBoxPasmo.Checked() && MetryZPola(e_, EditPas.Text()) > 0;
  std::int32_t materialPasma = 1, gruboscPasma = 1;
  // The strip's thickness names its group (found or appended) before the
  // record changes, so a refusal leaves the record as it was.
  if (pasmo && !NumeryMaterialuIGrubosci(e_, ComboBoxMatPas, ComboBoxGrPas, materialPasma, gruboscPasma)) {
    ComboBoxGrPas.SetFocus();
    return;
  }
  r.Grubosc = static_cast<std::uint8_t>(grupa);
  r.NadajGrubosc = r.NadajZnaczniki = true;
  r.OsProsta = RadioButtonProsta.Checked();
  r.Szerokosc = static_cast<std::int32_t>(b);
  r.SzerokoscPolki = static_cast<std::int32_t>(p);
  DopiszSzerokosc(e_.SzerokosciBelek, r.Szerokosc);
  DopiszSzerokosc(e_.SzerokosciPolek, r.SzerokoscPolki);
  r.ZlicowanaDolem = RadioButtonDol.Checked();
  r.Material = static_cast<std::uint8_t>(std::max(0, ComboBoxMat.ItemIndex()) + 1);
  r.Sposob = RadioButtonPodzial.Checked() ? 0 : RadioButtonPrzesun.Checked() ? 1 : RadioButtonKrawedz.Checked() ? 2 : 3;
  r.KsztaltOsi = RadioButtonLukowa.Checked() ? 2 : RadioButtonKolowa.Checked() ? 3 : 1;
  if (r.KsztaltOsi == 3) r.Promien = MetryZPola(e_, EditProm.Text());
  r.SzerokoscPasma = MetryZPola(e_, EditPas.Text());
  r.MinOdleglosc = MetryZPola(e_, EditOdl.Text());
  if (r.KsztaltOsi == 3) {
    const double n = std::max(4.0, std::round(MetryZPola(e_, EditPodz.Text())));
    r.KrokPodzialu = 2 * std::numbers::pi * (b / 200.0 + r.Promien) / n;
  } else {
    r.KrokPodzialu = MetryZPola(e_, EditPodz.Text());
  }
  // No division typed: the mesh cell, as Enter in the box would give.
  if (!(r.KrokPodzialu > 0)) r.KrokPodzialu = e_.Naglowek().OczkoX > 0 ? e_.Naglowek().OczkoX : 1.0;
  r.Pasmo = pasmo;
  r.PolaczPrawa = CheckBoxPrawa.Checked();
  r.PolaczLewa = CheckBoxLewa.Checked();
  if (pasmo) {
    r.MaterialPasma = static_cast<std::uint8_t>(materialPasma);
    r.GruboscPasma = static_cast<std::uint8_t>(gruboscPasma);
  }
  r.Nazwa = EditNazwa.Text().substr(0, 80);
  e_.ZbiorWyboru.clear();
  if (!ZapiszBelke(e_, nowa_)) return;
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaBelkiTeowej{"Tobrin6", "TFormBelka", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormBelka>(e, true); });
}};

}  // namespace

}  // namespace qd6::edytor
