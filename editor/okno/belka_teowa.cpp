#include "editor/okno/belka_teowa.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/okno/belki_plyty.h"
#include "editor/okno/obszar_prostokata.h"
#include "editor/porady.h"
#include "editor/przekroje/grubosci.h"
#include "editor/siatka/miejsca_belek.h"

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
  SetClientSize(560, 400);
  const TParametryBelki& b = e.Obszary.Belka;
  const TNaglowekZadania& h = e.Naglowek();

  GroupBoxJaka.SetCaption(" Jaka belka ");
  GroupBoxJaka.SetBounds(8, 8, 260, 110);
  struct Sposob {
    ui::RadioButton* r;
    const char* opis;
  };
  int y = 18;
  for (Sposob s : {Sposob{&RadioButtonPodzial, "Przez podział pasma"}, Sposob{&RadioButtonOsi, "O osi wyznaczonej punktami"},
                   Sposob{&RadioButtonKrawedz, "Krawędziowa"}, Sposob{&RadioButtonPrzesun, "Przez przesunięcie węzłów"}}) {
    s.r->SetCaption(s.opis);
    s.r->SetBounds(8, y, 240, 20);
    s.r->OnClick = [this](ui::Component*) { UkladSposobow(); };
    y += 22;
  }

  GroupBoxBelka.SetCaption(" Belka ");
  GroupBoxBelka.SetBounds(8, 124, 260, 200);
  LabelSzer.SetCaption("Szerokość");
  LabelSzer.SetBounds(8, 20, 100, 16);
  ComboBoxSzer.SetBounds(120, 18, 130, 21);
  LabelWys1.SetCaption("Cał.grubość");
  LabelWys1.SetBounds(8, 44, 100, 14);
  LabelWys2.SetCaption("(wysokość)");
  LabelWys2.SetBounds(8, 58, 100, 14);
  ComboBoxWys.SetBounds(120, 48, 130, 21);
  LabelPodz.SetCaption("Podział co");
  LabelPodz.SetBounds(8, 82, 100, 16);
  EditPodz.SetBounds(120, 78, 114, 21);
  UpDownPodz.SetBounds(234, 78, 16, 21);
  LabelMat.SetCaption("Materiał");
  LabelMat.SetBounds(8, 112, 100, 16);
  ComboBoxMat.SetBounds(120, 108, 130, 21);
  ComboBoxMat.Style = ui::csDropDownList;
  LabelOdl1.SetCaption("Odl.węzłów");
  LabelOdl1.SetBounds(8, 140, 100, 14);
  LabelOdl2.SetCaption("od krawędzi");
  LabelOdl2.SetBounds(8, 154, 100, 14);
  EditOdl.SetBounds(120, 144, 114, 21);
  UpDownOdl.SetBounds(234, 144, 16, 21);

  CheckBoxPasmo.SetCaption("    Dodaj pasmo brzegowe ");
  CheckBoxPasmo.SetBounds(280, 8, 270, 20);
  GroupBoxPasmo.SetBounds(280, 30, 270, 110);
  LabelPas1.SetCaption("Szerokość pasma");
  LabelPas1.SetBounds(8, 14, 120, 14);
  LabelPas2.SetCaption("przy krawędzi belki");
  LabelPas2.SetBounds(8, 28, 120, 14);
  EditPas.SetBounds(136, 18, 110, 21);
  UpDownPas.SetBounds(246, 18, 16, 21);
  LabelGrPas.SetCaption("Grubość pasma");
  LabelGrPas.SetBounds(8, 52, 120, 16);
  ComboBoxGrPas.SetBounds(136, 48, 126, 21);
  LabelMatPas.SetCaption("Materiał");
  LabelMatPas.SetBounds(8, 80, 120, 16);
  ComboBoxMatPas.SetBounds(136, 76, 126, 21);
  ComboBoxMatPas.Style = ui::csDropDownList;

  GroupBoxOs.SetCaption(" Oś belki ");
  GroupBoxOs.SetBounds(280, 146, 270, 76);
  RadioButtonProsta.SetCaption("Prosta");
  RadioButtonProsta.SetBounds(8, 18, 80, 20);
  RadioButtonLukowa.SetCaption("Łukowa");
  RadioButtonLukowa.SetBounds(8, 38, 80, 20);
  RadioButtonKolowa.SetCaption("Kołowa");
  RadioButtonKolowa.SetBounds(8, 56, 80, 18);
  RadioButtonKolowa.SetVisible(false);
  LabelProm1.SetCaption("Promień");
  LabelProm1.SetBounds(100, 18, 60, 14);
  LabelProm2.SetCaption("wew.");
  LabelProm2.SetBounds(100, 32, 60, 14);
  EditProm.SetBounds(160, 22, 86, 21);
  UpDownProm.SetBounds(246, 22, 16, 21);
  for (ui::RadioButton* r : {&RadioButtonProsta, &RadioButtonLukowa, &RadioButtonKolowa})
    r->OnClick = [this](ui::Component*) { UkladOsi(); };

  GroupBoxPolacz.SetCaption(" Połącz z resztą siatki ");
  GroupBoxPolacz.SetBounds(280, 228, 270, 62);
  CheckBoxPrawa.SetBounds(8, 16, 250, 20);
  CheckBoxLewa.SetBounds(8, 38, 250, 20);
  CheckBoxPrawa.SetChecked(true);
  CheckBoxLewa.SetChecked(true);

  GroupBoxPolka.SetCaption(" Szerokość współpracująca ");
  GroupBoxPolka.SetBounds(8, 330, 260, 62);
  LabelGorna.SetCaption("(Górna półka)");
  LabelGorna.SetBounds(8, 16, 100, 16);
  ComboBoxPolka.SetBounds(120, 14, 130, 21);
  RadioButtonGora.SetCaption("Zlicowana górą");
  RadioButtonGora.SetBounds(8, 38, 120, 20);
  RadioButtonDol.SetCaption("Zlicowana dołem");
  RadioButtonDol.SetBounds(130, 38, 126, 20);

  LabelNazwa.SetCaption("Nazwa belki");
  LabelNazwa.SetBounds(280, 300, 100, 16);
  EditNazwa.SetBounds(380, 296, 170, 21);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych, zamknięcie okna i wybór osi belki");
  ButtonOK.SetBounds(280, 360, 80, 30);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.SetBounds(380, 360, 30, 30);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetBounds(470, 360, 80, 30);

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

}  // namespace qd6::edytor
