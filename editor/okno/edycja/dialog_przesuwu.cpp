#include "editor/okno/edycja/dialog_przesuwu.h"

#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/naglowek_zadania.h"
#include "common/rejestr.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string Metry4(const Edytor& e, double v) { return FormatujLiczbe(e.Liczby, 4, v) + " m"; }

// The four steps of the "Krok" list in metres or in centimetres.
const char* const kKrokiM[] = {"0,001 m", "0,01 m", "0,1 m", "1 m"};
const char* const kKrokiCm[] = {"0,1 cm", "1 cm", "10 cm", "100 cm"};

}  // namespace

TFormPrzesunWez::TFormPrzesunWez(Edytor& e, const std::vector<std::int32_t>& wezly, std::function<void()> poKroku,
                                 std::function<void(ui::KeyChar&)> klawisz)
    : Form("TFormPrzesunWez"), e_(e), lista_(ListaPrzesuwanych(e, wezly)), poKroku_(std::move(poKroku)) {
  SetCaption("Przesuwanie węzłów");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const TypModeluZadania typ = e_.TypModelu();
  odniesienia_ = OdniesieniaPrzesuwu(e_, lista_);
  kopia_ = e_.WspolrzedneWezlow;
  kopiaKIE_ = e_.WektoryKIE;
  rzut_ = RzutSzkicu(e_);
  const bool jeden = lista_.size() == 1;

  // "Wspólny": the mean of the listed nodes, the coordinates of one node.
  GroupBoxWsp.SetCaption(jeden ? " Współrzędne " : "    Wspólny ");
  ui::RadioButton* radio[] = {&RadioButtonX, &RadioButtonY, &RadioButtonZ};
  ui::Edit* wsp[] = {&EditX, &EditY, &EditZ};
  ui::UpDown* wspUD[] = {&UpDownX, &UpDownY, &UpDownZ};
  ui::Button* zeruj[] = {&ButtonX, &ButtonY, &ButtonZ};
  ui::Edit* dod[] = {&EditdX, &EditdY, &EditdZ};
  ui::UpDown* dodUD[] = {&UpDowndX, &UpDowndY, &UpDowndZ};
  const char* osie[] = {typ == TypModeluZadania::OsiowaSymetria ? "R" : "X", "Y", "Z"};
  for (int k = 0; k < 3; ++k) {
    radio[k]->SetCaption(osie[k]);
    zeruj[k]->SetCaption(osie[k]);
    UstawLicznikStrzalek(*wspUD[k]);
    UstawLicznikStrzalek(*dodUD[k]);
  }
  GroupBoxDod.SetCaption("  Dodaj do ");
  CheckBoxCAD.SetCaption("Razem z CAD");
  CheckBoxDod.SetCaption("Dodawanie przyrostów");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  EnterKonczyPola(*this, ButtonOK);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonPomoc.SetCaption("?");

  // The arrow panel, its axis labels and the step.
  PanelKierunek.SetHint("Kierunek przesuwu");
  ui::SpeedButton* strzalki[3][3] = {{&SpeedButtonLG, &SpeedButtonG, &SpeedButtonPG},
                                     {&SpeedButtonL, nullptr, &SpeedButtonP},
                                     {&SpeedButtonLD, &SpeedButtonD, &SpeedButtonPD}};
  for (int w = 0; w < 3; ++w)
    for (int k = 0; k < 3; ++k)
      if (ui::SpeedButton* b = strzalki[w][k]) {
        const int poziomo = k - 1, pionowo = 1 - w;
        b->OnClick = [this, poziomo, pionowo](ui::Component*) { Strzalka(poziomo, pionowo, !(poziomo == 1 && pionowo == 0)); };
      }
  const char* litera = osie[0];
  LabelPoziom.SetCaption(rzut_ == 1 ? "Y" : litera);
  LabelPion.SetCaption(rzut_ == 3 ? "Y" : "Z");
  EditpX.SetReadOnly(true);
  EditpY.SetReadOnly(true);
  LabelKrok.SetCaption("Krok");
  CheckBoxCm.SetCaption("cm");
  RadioButtonWybrane.SetCaption(jeden ? "Wybrany" : "Wszystkie");
  RadioButtonPierwszy.SetCaption("Wybrany");
  UstawLicznikStrzalek(UpDown1);
  UpDown1.SetVisible(false);
  CheckBoxBez.SetCaption("Bez podpór");
  CheckBoxBez.SetHint("Tylko węzły bez podpór");
  const bool zPodporami = std::any_of(lista_.begin(), lista_.end(), [](std::int32_t k) { return k < 0; });
  CheckBoxBez.SetVisible(zPodporami);
  RadioButtonWybrane.SetChecked(true);
  RadioButtonPierwszy.SetVisible(!jeden);
  if (jeden)
    for (ui::RadioButton* r : radio) r->SetVisible(false);
  if (rzut_ == 0) {
    // A spatial view has no plane for the arrows.
    PanelKierunek.SetVisible(false);
    LabelPoziom.SetVisible(false);
    LabelPion.SetVisible(false);
  }
  // Left the coordinates, the increments and the buttons; beyond a line
  // the arrows (a square of eight round the middle), the sums of the
  // steps, the step and which nodes step. Hidden rows keep their place.
  const auto wiersz = [](ui::Control& os, ui::Edit& pole, ui::UpDown& strzalki) {
    return ui::Row{ui::Item(&os).Width(30), ui::Spin(pole, strzalki, 15)};
  };
  const auto strzalka = [](ui::SpeedButton& b) { return ui::Fixed(b, 28, 28); };
  ui::Describe(
      *this,
      ui::Row{ui::Column{ui::Group(GroupBoxWsp, {wiersz(RadioButtonX, EditX, UpDownX), wiersz(RadioButtonY, EditY, UpDownY),
                                                 wiersz(RadioButtonZ, EditZ, UpDownZ)}),
                         ui::Group(GroupBoxDod, {wiersz(ButtonX, EditdX, UpDowndX), wiersz(ButtonY, EditdY, UpDowndY),
                                                 wiersz(ButtonZ, EditdZ, UpDowndZ), &CheckBoxCAD}),
                         &CheckBoxDod, &LabelEnter, ui::Row{&ButtonOK, &SpeedButtonAnuluj, &SpeedButtonPomoc}},
              ui::Item(&Bevel1).Size(2, 1).Grow(),
              ui::Group(Panel2,
                        {ui::Group(PanelKierunek,
                                   ui::Grid(3, {strzalka(SpeedButtonLG), strzalka(SpeedButtonG), strzalka(SpeedButtonPG),
                                                strzalka(SpeedButtonL), ui::Empty(), strzalka(SpeedButtonP),
                                                strzalka(SpeedButtonLD), strzalka(SpeedButtonD), strzalka(SpeedButtonPD)})
                                       .Gap(1)),
                         // Each sum of the arrow steps named by its axis.
                         ui::Row{&LabelPoziom, ui::Chars(EditpX, 9), &LabelPion, ui::Chars(EditpY, 9)},
                         ui::Row{&LabelKrok, ui::Chars(ComboBoxKrok, 8), &CheckBoxCm},
                         &RadioButtonWybrane, ui::Row{&RadioButtonPierwszy, &UpDown1}, &CheckBoxBez})});

  // The mean of the listed nodes; a node off z = 0 shows the Z rows.
  double s[3] = {0, 0, 0};
  bool pozaZ0 = false;
  for (std::int32_t k : lista_) {
    const TWezel& w = e_.WspolrzedneWezlow[std::abs(k) - 1];
    s[0] += w.x;
    s[1] += w.y;
    s[2] += w.z;
    pozaZ0 = pozaZ0 || w.z != 0;
  }
  const double ile = std::max<double>(lista_.size(), 1);
  const int miejsca = e_.Naglowek().MiejscaSzkicu;
  for (int k = 0; k < 3; ++k) wsp[k]->SetText(FormatujLiczbe(e_.Liczby, miejsca, s[k] / ile) + " m");
  auto ukryj = [&](int k) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{radio[k], wsp[k], wspUD[k], zeruj[k], dod[k], dodUD[k]})
      c->SetVisible(false);
  };
  switch (typ) {
    case TypModeluZadania::KrataPlaska:
    case TypModeluZadania::RamaPlaska:
      ukryj(1);
      break;
    case TypModeluZadania::Ruszt:
    case TypModeluZadania::OsiowaSymetria:
    case TypModeluZadania::Tarcza:
    case TypModeluZadania::Plyta:
      if (!pozaZ0) ukryj(2);
      break;
    case TypModeluZadania::Powloka:
      if (e_.Naglowek().TylkoTarcza) ukryj(1);
      break;
    case TypModeluZadania::BelkaProsta:
      ukryj(1);
      ukryj(2);
      LabelPion.SetVisible(false);
      EditpY.SetVisible(false);
      for (ui::SpeedButton* b : {&SpeedButtonLG, &SpeedButtonG, &SpeedButtonPG, &SpeedButtonLD, &SpeedButtonD, &SpeedButtonPD})
        b->SetVisible(false);
      break;
    default:
      break;
  }
  if (typ == TypModeluZadania::OsiowaSymetria && WszystkieWezly(e_, lista_))
    KomunikatEdytora(e_, "INFORMACJA", "Do zmiany promienia użyj:", "Węzły - Minimalny promień");

  // The step: the stored one chosen from the list, or shown as typed.
  skala_ = 1;
  const std::string klucz = KluczModulu(static_cast<int>(typ));
  std::string tekst;
  if (CzytajTekstRejestru(klucz, "SkalaKroku", tekst) && !tekst.empty() && TekstNaLiczbe(e_.Liczby, tekst) != 1)
    skala_ = 100;
  CheckBoxCm.SetChecked(skala_ != 1);
  UstawListeKrokow(0);
  if (CzytajTekstRejestru(klucz, "KrokWez", tekst) && !tekst.empty()) {
    const double krok = TekstNaLiczbe(e_.Liczby, tekst);
    int wybrana = -1;
    for (int i = 0; i < 4 && wybrana < 0; ++i)
      if (std::fabs(TekstNaLiczbe(e_.Liczby, ComboBoxKrok.Items()[i]) - krok * skala_) < 1e-5) wybrana = i;
    if (wybrana >= 0) {
      ComboBoxKrok.SetItemIndex(wybrana);
    } else {
      ComboBoxKrok.SetItemIndex(0);
      ComboBoxKrok.SetText(skala_ == 1 ? FormatujLiczbe(e_.Liczby, 4, krok) + " m"
                                       : FormatujLiczbe(e_.Liczby, 4, krok * skala_) + " cm");
    }
  }
  PokazSumyKrokow();

  // The increments: those of the last distance read out, or zero.
  double d[3] = {0, 0, 0};
  for (const TOdczytRysunku& o : e_.Opisy.OdczytyRysunku)
    if (o.Rodzaj == kOdczytOdleglosci && o.DrugiNumer >= 1 && o.DrugiNumer <= e_.LiczbaWezlow() && o.TrzeciNumer >= 1 &&
        o.TrzeciNumer <= e_.LiczbaWezlow()) {
      const TWezel& a = e_.WspolrzedneWezlow[o.DrugiNumer - 1];
      const TWezel& b = e_.WspolrzedneWezlow[o.TrzeciNumer - 1];
      d[0] = b.x - a.x;
      d[1] = b.y - a.y;
      d[2] = b.z - a.z;
    }
  for (int k = 0; k < 3; ++k) dod[k]->SetText(Metry4(e_, d[k]));

  // Typing in a coordinate gives it to the nodes (its button checked when
  // more than one node moves); typing in an increment switches to them.
  for (int k = 0; k < 3; ++k) {
    wsp[k]->OnChange = [this, r = radio[k]](ui::Component*) {
      if (lista_.size() > 1) r->SetChecked(true);
      CheckBoxDod.SetChecked(false);
    };
    dod[k]->OnChange = [this](ui::Component*) { CheckBoxDod.SetChecked(true); };
    for (ui::Edit* p : {wsp[k], dod[k]})
      p->OnKeyPress = [this, p](ui::Component*, ui::KeyChar& c) { ZnakiPola(*p, c); };
    wspUD[k]->OnClick = [this, k, pole = wsp[k], r = radio[k]](ui::Component*, ui::UDBtnType b) {
      if (!StrzalkaPoliczona(*(k == 0 ? &UpDownX : k == 1 ? &UpDownY : &UpDownZ), liczniki_[k])) return;
      double v = TekstNaLiczbe(e_.Liczby, pole->Text()) + (b == ui::btNext ? 1 : -1);
      if (std::fabs(v) < e_.Naglowek().LiczbaMinimalna) v = 0;
      pole->SetText(Metry4(e_, v));
      if (lista_.size() > 1) r->SetChecked(true);
      ButtonOK.SetFocus();
    };
    dodUD[k]->OnClick = [this, k, pole = dod[k]](ui::Component*, ui::UDBtnType b) {
      if (!StrzalkaPoliczona(*(k == 0 ? &UpDowndX : k == 1 ? &UpDowndY : &UpDowndZ), liczniki_[3 + k])) return;
      double v = TekstNaLiczbe(e_.Liczby, pole->Text()) + (b == ui::btNext ? 1 : -1);
      if (std::fabs(v) < e_.Naglowek().LiczbaMinimalna) v = 0;
      pole->SetText(Metry4(e_, v));
      ButtonOK.SetFocus();
    };
    zeruj[k]->OnClick = [this, pole = dod[k]](ui::Component*) {
      pole->SetText("0,0 m");
      ButtonOK.SetFocus();
    };
    radio[k]->OnClick = [this, pole = wsp[k], r = radio[k]](ui::Component*) {
      krokami_ = false;
      CheckBoxDod.SetChecked(!r->Checked());
      if (pole->Visible()) pole->SetFocus();
    };
  }
  CheckBoxCAD.SetVisible(false);
  CheckBoxDod.OnClick = [this](ui::Component*) {
    krokami_ = false;
    if (CheckBoxDod.Checked())
      for (ui::RadioButton* r : {&RadioButtonX, &RadioButtonY, &RadioButtonZ}) r->SetChecked(false);
    // The underlay moves only with increments of the whole model in a plane view.
    CheckBoxCAD.SetVisible(!sily_ && CheckBoxDod.Checked() && WszystkieWezly(e_, lista_) && e_.Pliki().CAD.Istnieje() &&
                           rzut_ != 0);
  };
  ComboBoxKrok.OnKeyPress = [this](ui::Component*, ui::KeyChar& c) {
    if (c == '\r') {
      c = 0;
      LabelEnter.SetVisible(false);
      return;
    }
    FiltrujZnakLiczby(false, false, c);
  };
  CheckBoxCm.OnClick = [this](ui::Component*) {
    skala_ = CheckBoxCm.Checked() ? 100 : 1;
    UstawListeKrokow(std::max(ComboBoxKrok.ItemIndex(), 0));
    ButtonOK.SetFocus();
  };
  RadioButtonPierwszy.OnClick = [this](ui::Component*) {
    if (!RadioButtonPierwszy.Checked()) return;
    indeks_ = 1;
    UpDown1.SetVisible(true);
    if (poKroku_) poKroku_();
    ButtonOK.SetFocus();
  };
  RadioButtonWybrane.OnClick = [this](ui::Component*) {
    if (!RadioButtonWybrane.Checked()) return;
    indeks_ = 0;
    UpDown1.SetVisible(false);
    if (poKroku_) poKroku_();
    ButtonOK.SetFocus();
  };
  UpDown1.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    if (!StrzalkaPoliczona(UpDown1, licznik1_) || lista_.empty()) return;
    // The upper arrow goes back, the lower on, round the list; supported
    // nodes are stepped over with "Bez podpór", one turn at most.
    const std::size_t n = lista_.size();
    std::size_t k = indeks_;
    for (std::size_t proba = 0; proba < n; ++proba) {
      k = b == ui::btNext ? (k <= 1 ? n : k - 1) : (k >= n ? 1 : k + 1);
      if (!(BezPodpor() && lista_[k - 1] < 0)) {
        indeks_ = k;
        break;
      }
    }
    if (poKroku_) poKroku_();
  };
  CheckBoxBez.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };

  ButtonOK.OnClick = [this](ui::Component*) {
    TPrzesuniecieWezlow& p = Przesuniecie;
    p = TPrzesuniecieWezlow{};
    p.Przyrosty = true;
    if (!krokami_) {
      p.Przyrosty = CheckBoxDod.Checked();
      ui::Edit* pola[3] = {p.Przyrosty ? &EditdX : &EditX, p.Przyrosty ? &EditdY : &EditY, p.Przyrosty ? &EditdZ : &EditZ};
      p.x = TekstNaLiczbe(e_.Liczby, pola[0]->Text());
      p.y = TekstNaLiczbe(e_.Liczby, pola[1]->Text());
      p.z = TekstNaLiczbe(e_.Liczby, pola[2]->Text());
      p.Ustaw[0] = RadioButtonX.Checked();
      p.Ustaw[1] = RadioButtonY.Checked();
      p.Ustaw[2] = RadioButtonZ.Checked();
    }
    // The step is stored in metres with its unit's scale.
    const std::string klucz = KluczModulu(static_cast<int>(e_.TypModelu()));
    static_cast<void>(ZapiszTekstRejestru(klucz, "KrokWez", FormatujLiczbe(e_.Liczby, 4, Krok())));  // a setting: a failed write keeps the stored one
    static_cast<void>(ZapiszTekstRejestru(klucz, "SkalaKroku", skala_ == 1 ? "1" : "100"));  // a setting: a failed write keeps the stored one
    SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    // The nodes and the reference points as the dialog found them.
    e_.WspolrzedneWezlow = kopia_;
    e_.WektoryKIE = kopiaKIE_;
    // The view back to the X–Y plane, fitted about the sketch's centre.
    UstawKierunekWidoku(e_, false, 3);
    ObliczRzutyWszystkichWezlow(e_);
    UstawWidocznoscWezlow(e_);
    const StanWidoku& w = e_.Widok;
    DopasujRysunek(e_, w.SzerokoscSzkicu / 2, w.WysokoscSzkicu / 2, w.SrodekRzutu[0], w.SrodekRzutu[1]);
    SetModalResult(ui::mrAbort);
  };
  PodlaczPorade(e_, SpeedButtonPomoc, ButtonOK, "Węzły/Przesuwaj");
  KlawiszeOK(e_, *this, ButtonOK, SpeedButtonPomoc, std::move(klawisz), "Węzły/Przesuwaj");
}

void TFormPrzesunWez::TrybSil() {
  sily_ = true;
  for (ui::Control* k : std::initializer_list<ui::Control*>{&CheckBoxCAD, &CheckBoxBez, &RadioButtonWybrane,
                                                            &RadioButtonPierwszy, &UpDown1})
    k->SetVisible(false);
}

void TFormPrzesunWez::UstawListeKrokow(int wybrana) {
  ComboBoxKrok.Items().Clear();
  for (const char* t : skala_ == 1 ? kKrokiM : kKrokiCm) ComboBoxKrok.Items().Add(t);
  ComboBoxKrok.SetItemIndex(std::clamp(wybrana, 0, 3));
}

// The step in metres: the number in "Krok" in its own unit.
double TFormPrzesunWez::Krok() const { return TekstNaLiczbe(e_.Liczby, ComboBoxKrok.Text()) / skala_; }

void TFormPrzesunWez::PokazSumyKrokow() {
  EditpX.SetText(FormatujLiczbe(e_.Liczby, 3, poziom_));
  EditpY.SetText(FormatujLiczbe(e_.Liczby, 3, pion_));
}

// One arrow: the direction in the sketch's plane turned into the model's
// axes, the nodes (and the reference points) moved at once.
void TFormPrzesunWez::Strzalka(int poziomo, int pionowo, bool naOK) {
  for (ui::RadioButton* r : {&RadioButtonX, &RadioButtonY, &RadioButtonZ}) r->SetChecked(false);
  CheckBoxDod.SetChecked(false);
  krokami_ = true;
  const double s = Krok();
  TPunkt3 d;
  if (rzut_ == 1) d = {0, poziomo * s, pionowo * s};
  else if (rzut_ == 2) d = {poziomo * s, 0, pionowo * s};
  else d = {poziomo * s, pionowo * s, 0};
  KrokPrzesuniecia(e_, lista_, indeks_, BezPodpor(), odniesienia_.Punkty, d);
  const double wLiscie = TekstNaLiczbe(e_.Liczby, ComboBoxKrok.Text());
  poziom_ += poziomo * wLiscie;
  pion_ += pionowo * wLiscie;
  PokazSumyKrokow();
  if (lista_.size() == 1) {
    // The single node's new place in the (disabled) coordinates group.
    const TWezel& w = e_.WspolrzedneWezlow[std::abs(lista_[0]) - 1];
    GroupBoxWsp.SetEnabled(true);
    ui::Edit* wsp[] = {&EditX, &EditY, &EditZ};
    const double v[] = {w.x, w.y, w.z};
    for (int k = 0; k < 3; ++k) {
      auto zmiana = std::move(wsp[k]->OnChange);
      wsp[k]->SetText(Metry4(e_, v[k]));
      wsp[k]->OnChange = std::move(zmiana);
    }
    GroupBoxWsp.SetEnabled(false);
  }
  if (poKroku_) poKroku_();
  if (naOK) ButtonOK.SetFocus();
}

// The keys of a coordinate or increment field: Enter rewrites the number
// and ends with "OK"; reals with a sign pass, anything else shows how to end.
void TFormPrzesunWez::ZnakiPola(ui::Edit& pole, ui::KeyChar& c) {
  if (c == '\r') {
    c = 0;
    LabelEnter.SetVisible(false);
    pole.SetText(Metry4(e_, TekstNaLiczbe(e_.Liczby, pole.Text())));
    ButtonOK.Click();
    return;
  }
  LabelEnter.SetVisible(true);
  FiltrujZnakLiczby(false, true, c);
}

namespace {

// Three nodes of a plate moved in its plane: the arrows, the common
// coordinates with their buttons and the increments.
const ui::FormRegistration kRejestracjaPrzesuwu{"Tobrin6", "TFormPrzesunWez", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Plyta;
    e.WspolrzedneWezlow = {TWezel{0, 0, 0}, TWezel{1, 0, 0}, TWezel{1, 1, 0}};
    return std::make_unique<TFormPrzesunWez>(e, std::vector<std::int32_t>{1, 2, 3});
  });
}};

}  // namespace

}  // namespace qd6::edytor
