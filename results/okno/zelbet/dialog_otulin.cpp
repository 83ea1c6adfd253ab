#include "results/okno/zelbet/dialog_otulin.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "common/klasy_betonu.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_pola.h"
#include "results/projekt_miejsca.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

std::string Mm(int v) { return std::to_string(v) + " mm"; }

// The whole millimetres of an edit ("-5 mm" gives -5).
int Wartosc(const Wyniki& w, const ui::Edit& e) { return static_cast<int>(std::trunc(TekstNaLiczbe(w.Liczby, e.Text()))); }

constexpr int Kruszywa[5] = {4, 8, 16, 32, 63};

}  // namespace

TFormOtulenia_R::TFormOtulenia_R(const Wyniki& w, TZbrojenieBelki& r, bool plyta)
    : Form("TFormOtulenia_R"), w_(w), r_(r), plyta_(plyta) {
  SetCaption("Otulenia dla pręta (PN-EN 1992-1-1:2008)");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  ZbudujPola();
  PodlaczPomoce();
  PodlaczPola();
  Uloz();
}

// The exposure classes, the three requirements of each face, the
// conditions of the concrete and the nominal covers.
void TFormOtulenia_R::ZbudujPola() {
  LabelExp.SetCaption("Klasa ekspozycji (góra / dół)");
  for (ui::ComboBox* c : {&ComboBoxExpG, &ComboBoxExpD}) {
    c->Style = ui::csDropDownList;
    for (const char* n : NazwyEkspozycji) c->Items().Add(n);
  }
  CheckBoxBezpG.SetCaption("Bezpieczeństwo");
  CheckBoxBezpD.SetCaption("Bezpieczeństwo");
  CheckBoxStalG.SetCaption("Odchrona stali zbr.");
  CheckBoxStalD.SetCaption("Ochrona stali zbr.");
  CheckBoxBetG.SetCaption("Ochrona betonu");
  CheckBoxBetD.SetCaption("Ochrona betonu");
  CheckBoxNierowna.SetCaption("Nierówna powierzchnia ");
  CheckBoxScier.SetCaption("Ścieranie");
  ComboBoxXM.Style = ui::csDropDownList;
  for (const char* n : {"XM1", "XM2", "XM3"}) ComboBoxXM.Items().Add(n);
  EditXM.SetReadOnly(true);
  ComboBoxXM.SetVisible(false);
  EditXM.SetVisible(false);
  CheckBoxKontrola.SetCaption("Specjalna kontrola jakości betonu");
  CheckBox100.SetCaption("Projektowanie na okres 100 lat");
  CheckBoxOdch.SetCaption("Korekta odchyłek");
  LabelPrefabrykat.SetCaption("dla prefabrykatu");
  LabelPrefabrykat.SetVisible(false);
  LabelKruszywo.SetCaption("Największe kruszywo");
  ComboBoxKruszywo.Style = ui::csDropDownList;
  for (const char* n : {"4 mm", "8 mm", "16 mm", "31,5 mm", "63 mm"}) ComboBoxKruszywo.Items().Add(n);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  LabelGora.SetCaption("c_nom góra");
  EditGora.SetReadOnly(true);
  LabelDol.SetCaption("c_nom dół");
  EditDol.SetReadOnly(true);
  ButtonOK.SetCaption("OK");
  ButtonAnuluj.SetCaption("Anuluj");
}

// The classes with their description over the requirements of the top
// and the bottom face side by side; the conditions under them, each row
// with its "?" at the right; the nominal covers and the buttons at the
// foot.
void TFormOtulenia_R::Uloz() {
  const auto wymaganie = [](ui::CheckBox& c) { return ui::Item(&c).Texts({"Odchrona stali zbr."}); };
  const auto pole = [](ui::Edit& e, ui::UpDown& u) { return ui::Spin(e, u, 7); };
  ui::Describe(
      *this,
      {ui::Row{&LabelExp, ui::Stretch(), ui::Item(&LabelBet).Texts({"C100/115", "Inny"})},
       ui::Row{ui::Chars(ComboBoxExpG, 8), ui::Chars(ComboBoxExpD, 8), &SpeedButtonOpisKlas},
       ui::Row{wymaganie(CheckBoxBezpG), pole(EditBezpG, UpDownBezpG), wymaganie(CheckBoxBezpD),
               pole(EditBezpD, UpDownBezpD), ui::Stretch(), &SpeedButtonBezp},
       ui::Row{wymaganie(CheckBoxStalG), pole(EditStalG, UpDownStalG), wymaganie(CheckBoxStalD),
               pole(EditStalD, UpDownStalD), ui::Stretch(), &SpeedButtonStal},
       ui::Row{wymaganie(CheckBoxBetG), pole(EditBetG, UpDownBetG), wymaganie(CheckBoxBetD), pole(EditBetD, UpDownBetD),
               ui::Stretch(), &SpeedButtonBet},
       ui::Row{&CheckBoxNierowna, ui::Stretch(), &SpeedButtonNierowna},
       ui::Row{&CheckBoxScier, ui::Chars(ComboBoxXM, 5), ui::Chars(EditXM, 6), ui::Stretch(), &SpeedButtonScier},
       ui::Row{&CheckBoxKontrola, ui::Stretch(), &SpeedButtonBrak},
       &CheckBox100,
       ui::Row{&CheckBoxOdch, ui::Spin(EditOdch, UpDownOdch, 7), &LabelPrefabrykat, ui::Stretch(), &SpeedButtonOdch},
       ui::Row{&LabelKruszywo, ui::Chars(ComboBoxKruszywo, 8), &LabelEnter, ui::Stretch(),
               ui::Grid(2, {&LabelGora, ui::Chars(EditGora, 9), &LabelDol, ui::Chars(EditDol, 9)})},
       ui::Buttons{ui::Item(&ButtonOK).MinWidth(75), ui::Item(&ButtonAnuluj).MinWidth(75)}});
}

void TFormOtulenia_R::PodlaczPomoce() {
  // Each "?" opens the prompter at its topic and gives the focus to OK.
  const std::pair<ui::SpeedButton*, const char*> pomoce[] = {
      {&SpeedButtonOpisKlas, "Żelbet/Klasa ekspozycji"}, {&SpeedButtonBezp, "Żelbet/Bezpieczeństwo"},
      {&SpeedButtonStal, "Żelbet/Ochrona stali"},        {&SpeedButtonBet, "Żelbet/Ochrona betonu"},
      {&SpeedButtonNierowna, "Żelbet/Nierówna powierzchnia"}, {&SpeedButtonScier, "Żelbet/Ścieranie"},
      {&SpeedButtonBrak, "Żelbet/Brak"},                 {&SpeedButtonOdch, "Żelbet/Korekta odchyłek"}};
  for (std::size_t i = 0; i < std::size(pomoce); ++i) {
    ui::SpeedButton& b = *pomoce[i].first;
    const std::string haslo = pomoce[i].second;
    b.SetCaption(i == 0 ? "Opis klas" : "?");
    b.OnClick = [this, haslo](ui::Component*) {
      PokazOpisHasla(w_.Sufler, 2, haslo);
      ButtonOK.SetFocus();
    };
  }
}

void TFormOtulenia_R::PodlaczPola() {
  OnActivate = [this](ui::Component*) { FormActivate(); };
  ComboBoxExpG.OnChange = [this](ui::Component*) { ZmianaEkspozycji(true); };
  ComboBoxExpD.OnChange = [this](ui::Component*) { ZmianaEkspozycji(false); };
  Pole(CheckBoxBezpG, EditBezpG, UpDownBezpG, false);
  Pole(CheckBoxBezpD, EditBezpD, UpDownBezpD, false);
  Pole(CheckBoxStalG, EditStalG, UpDownStalG, true);
  Pole(CheckBoxStalD, EditStalD, UpDownStalD, true);
  Pole(CheckBoxBetG, EditBetG, UpDownBetG, true);
  Pole(CheckBoxBetD, EditBetD, UpDownBetD, true);
  CheckBoxScier.OnClick = [this](ui::Component*) {
    const bool z = CheckBoxScier.Checked();
    ComboBoxXM.SetVisible(z);
    EditXM.SetVisible(z);
    if (z && !wypelnianie_) {
      ComboBoxXM.SetItemIndex(0);
      EditXM.SetText(Mm(5));
    }
    PrzeliczOtuliny();
  };
  ComboBoxXM.OnChange = [this](ui::Component*) {
    EditXM.SetText(Mm(5 * (std::max(ComboBoxXM.ItemIndex(), 0) + 1)));
    PrzeliczOtuliny();
  };
  for (ui::CheckBox* c : {&CheckBoxNierowna, &CheckBoxKontrola, &CheckBox100})
    c->OnClick = [this](ui::Component*) { PrzeliczOtuliny(); };
  ComboBoxKruszywo.OnChange = [this](ui::Component*) { PrzeliczOtuliny(); };
  CheckBoxOdch.OnClick = [this](ui::Component*) {
    OtworzPoleOdchylki(EditOdch, nullptr, &LabelPrefabrykat, CheckBoxOdch.Checked());
    PrzeliczOtuliny();
  };
  PodlaczPoleOdchylki(w_.Liczby,
                      {EditOdch, UpDownOdch, &LabelPrefabrykat, LabelEnter, ButtonOK, 0, 10, true, [this] { PrzeliczOtuliny(); }});
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}


void TFormOtulenia_R::Pole(ui::CheckBox& c, ui::Edit& e, ui::UpDown& u, bool redukcja) {
  e.SetReadOnly(true);
  u.SetVisible(false);
  e.SetText("0 mm");
  c.OnClick = [this, &c, &e, &u](ui::Component*) {
    const bool z = c.Checked();
    e.SetReadOnly(!z);
    e.SetColor(z ? ui::clWindow : ui::clInfoBk);
    u.SetVisible(z);
    if (!z) e.SetText("0 mm");
    PrzeliczOtuliny();
  };
  e.OnKeyPress = [this, &e, redukcja](ui::Component*, ui::KeyChar& k) {
    if (k == 13) {
      k = 0;
      LabelEnter.SetVisible(false);
      int v = Wartosc(w_, e);
      // A reduction is entered negative; Δc_dur,γ is at least 1 mm.
      v = redukcja ? -std::abs(v) : std::max(v, 1);
      e.SetText(Mm(v));
      PrzeliczOtuliny();
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, true, k);
    LabelEnter.SetVisible(true);
  };
  u.OnClick = [this, &e, redukcja](ui::Component*, ui::UDBtnType b) {
    int v = Wartosc(w_, e) + (b == ui::btNext ? 1 : -1);
    v = redukcja ? std::min(v, 0) : std::max(v, 0);
    e.SetText(Mm(v));
    PrzeliczOtuliny();
  };
}

void TFormOtulenia_R::PokazKlase() {
  LabelBet.SetCaption(r_.KlasaBetonu >= 1 && r_.KlasaBetonu <= 14
                          ? std::string("C") + BetonEN(r_.KlasaBetonu)->Nazwa
                          : std::string("Inny"));
}

void TFormOtulenia_R::FormActivate() {
  if (plyta_) SetCaption("Otulenia dla belki/słupa w płycie (PN-EN 1992-1-1:2008)");
  wypelnianie_ = true;
  PokazKlase();
  ComboBoxExpG.SetItemIndex(std::min<int>(r_.EkspozycjaGora, 10));
  ComboBoxExpD.SetItemIndex(std::min<int>(r_.EkspozycjaDol, 10));
  auto wpisz = [](ui::CheckBox& c, ui::Edit& e, int v, bool redukcja) {
    if (v == 0) return;
    c.SetChecked(true);
    e.SetText(Mm(redukcja ? -std::abs(v) : v));
  };
  wpisz(CheckBoxBezpG, EditBezpG, r_.KorektyOtulin[0], false);
  wpisz(CheckBoxBezpD, EditBezpD, r_.KorektyOtulin[1], false);
  wpisz(CheckBoxStalG, EditStalG, r_.KorektyOtulin[2], true);
  wpisz(CheckBoxStalD, EditStalD, r_.KorektyOtulin[3], true);
  wpisz(CheckBoxBetG, EditBetG, r_.KorektyOtulin[4], true);
  wpisz(CheckBoxBetD, EditBetD, r_.KorektyOtulin[5], true);
  CheckBoxNierowna.SetChecked(r_.NierownaPowierzchnia != 0);
  if (r_.KlasaScierania >= 1 && r_.KlasaScierania <= 3) {
    CheckBoxScier.SetChecked(true);
    ComboBoxXM.SetItemIndex(r_.KlasaScierania - 1);
    EditXM.SetText(Mm(5 * r_.KlasaScierania));
  }
  CheckBoxKontrola.SetChecked(r_.KontrolaJakosci != 0);
  CheckBox100.SetChecked(r_.Okres100Lat != 0);
  if (r_.OdchylkaCdev != 0) {
    CheckBoxOdch.SetChecked(true);
    EditOdch.SetText(Mm(std::min<int>(r_.OdchylkaCdev, 10)));
  } else {
    EditOdch.SetText(Mm(10));
    EditOdch.SetReadOnly(true);
  }
  int k = 2;
  for (int i = 0; i < 5; ++i)
    if (Kruszywa[i] == r_.Kruszywo) k = i;
  ComboBoxKruszywo.SetItemIndex(k);
  wypelnianie_ = false;
  PrzeliczOtuliny();
}

void TFormOtulenia_R::PrzeliczOtuliny() {
  if (wypelnianie_) return;
  r_.EkspozycjaGora = static_cast<std::uint8_t>(std::max(ComboBoxExpG.ItemIndex(), 0));
  r_.EkspozycjaDol = static_cast<std::uint8_t>(std::max(ComboBoxExpD.ItemIndex(), 0));
  auto wartosc = [this](const ui::CheckBox& c, const ui::Edit& e) {
    return static_cast<std::int8_t>(c.Checked() ? std::clamp(std::abs(Wartosc(w_, e)), 0, 127) : 0);
  };
  r_.KorektyOtulin[0] = wartosc(CheckBoxBezpG, EditBezpG);
  r_.KorektyOtulin[1] = wartosc(CheckBoxBezpD, EditBezpD);
  r_.KorektyOtulin[2] = wartosc(CheckBoxStalG, EditStalG);
  r_.KorektyOtulin[3] = wartosc(CheckBoxStalD, EditStalD);
  r_.KorektyOtulin[4] = wartosc(CheckBoxBetG, EditBetG);
  r_.KorektyOtulin[5] = wartosc(CheckBoxBetD, EditBetD);
  r_.NierownaPowierzchnia = CheckBoxNierowna.Checked() ? 1 : 0;
  r_.KlasaScierania =
      CheckBoxScier.Checked() ? static_cast<std::uint8_t>(1 + std::max(ComboBoxXM.ItemIndex(), 0)) : 0;
  r_.KontrolaJakosci = CheckBoxKontrola.Checked() ? 1 : 0;
  r_.Okres100Lat = CheckBox100.Checked() ? 1 : 0;
  if (CheckBoxOdch.Checked()) {
    const int v = std::clamp(Wartosc(w_, EditOdch), 0, 10);
    if (Wartosc(w_, EditOdch) > 10) EditOdch.SetText(Mm(10));
    r_.OdchylkaCdev = static_cast<std::uint8_t>(v);
  } else {
    r_.OdchylkaCdev = 10;
  }
  const int k = ComboBoxKruszywo.ItemIndex();
  r_.Kruszywo = static_cast<std::uint8_t>(k >= 0 && k < 5 ? Kruszywa[k] : 16);
  qd6::wyniki::PrzeliczOtuliny(r_);
  EditGora.SetText(Mm(r_.CnomGora));
  EditDol.SetText(Mm(r_.CnomDol));
}

bool TFormOtulenia_R::ProponujKlaseBetonu(bool gora) {
  const ui::ComboBox& c = gora ? ComboBoxExpG : ComboBoxExpD;
  const int e = std::max(c.ItemIndex(), 0);
  const int min = MinimalnaKlasaBetonu(e);
  if (min == 0 || r_.KlasaBetonu >= min) return true;
  const std::string klasa = NazwaBetonuEN(min);
  if (Komunikat(w_, "PYTANIE", "Zamienić beton na " + klasa + "?", "", "Tak", "Nie")) {
    r_.KlasaBetonu = static_cast<std::uint8_t>(min);
    r_.Fck = min == 3 ? 20 : (min == 4 ? 25 : (min == 5 ? 30 : 35));
    return true;
  }
  wypelnianie_ = true;
  (gora ? ComboBoxExpG : ComboBoxExpD).SetItemIndex(gora ? r_.EkspozycjaGora : r_.EkspozycjaDol);
  wypelnianie_ = false;
  return false;
}

void TFormOtulenia_R::ZmianaEkspozycji(bool gora) {
  if (wypelnianie_) return;
  if (!ProponujKlaseBetonu(gora)) return;
  if (gora) {
    wypelnianie_ = true;
    ComboBoxExpD.SetItemIndex(ComboBoxExpG.ItemIndex());
    wypelnianie_ = false;
  }
  PokazKlase();
  PrzeliczOtuliny();
  ButtonOK.SetFocus();
}

void TFormOtulenia_R::ButtonOKClick() {
  PrzeliczOtuliny();
  if (r_.OtulinaGorna == 0) r_.OtulinaGorna = r_.CnomGora;
  if (r_.OtulinaDolna == 0) r_.OtulinaDolna = r_.CnomDol;
  SetModalResult(ui::mrOk);
}

namespace {

// The covers of a beam in a plate, its class C30/37, abrasion and the
// allowance ticked (their fields shown).
struct StanOtulin {
  Wyniki w;
  TZbrojenieBelki r{};
};

const ui::FormRegistration kRejestracjaOtulin{"Varnel6", "TFormOtulenia_R", [] {
  return ui::MakeSample<StanOtulin>([](StanOtulin& s) {
    s.r.KlasaBetonu = 6;
    auto f = std::make_unique<TFormOtulenia_R>(s.w, s.r, true);
    f->FormActivate();
    f->CheckBoxScier.SetChecked(true);
    f->CheckBoxOdch.SetChecked(true);
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
