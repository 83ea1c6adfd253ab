#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_tarczy.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

constexpr double kWiazanieZelbetPlytOtuleniaTarczy[5] = {4, 8, 16, 32, 68};  // bond term of "4 mm" … "63 mm"

std::uint8_t BajtZelbetPlytOtuleniaTarczy(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

}  // namespace

double OtulinaTrwalosciTarczy(const TZbrojenieObszaru& z, int x) {
  // The limits of the wall are those of the EN data dialogs; the slab
  // geometry is always counted.
  TZbrojenieObszaru t = z;
  t.PlytaBelka = 1;
  return OtulinaTrwalosciEN(t, x);
}

void PrzeliczOtuleniaTarczy(TZbrojenieObszaru& z, double dev, bool wGruncie) {
  for (double& o : z.OtulinaMin) o = 0;
  const double cb = kWiazanieZelbetPlytOtuleniaTarczy[std::min<int>(z.Kruszywo, 4)];
  const double cmin =
      std::max({10.0, cb, OtulinaTrwalosciTarczy(z, z.EkspozycjaTarczy) + z.DeltaCGamGora - z.DeltaCStGora - z.DeltaCAddGora});
  z.OtulinaMin[0] = cmin;
  z.OtulinaMin[1] = wGruncie ? std::max(cmin + dev, 40.0) : cmin + dev;
}

TFormOtulenia_T::TFormOtulenia_T(Wyniki& w)
    : TFormOtulin(w, "TFormOtulenia_T", "Otulenia dla tarczy (PN-EN 1992-1-1:2008)") {
  Zbuduj();
  PodlaczPomoce({{&SpeedButtonOpisKlas, "Żelbet/Klasa ekspozycji"}, {&SpeedButtonBezp, "Żelbet/Bezpieczeństwo"},
                 {&SpeedButtonOchSt, "Żelbet/Ochrona stali"},       {&SpeedButtonOchBet, "Żelbet/Ochrona betonu"},
                 {&SpeedButtonKontrol, "Żelbet/Specjalna kontrola"}, {&SpeedButton100lat, "Żelbet/100 lat"},
                 {&SpeedButtonOdch, "Żelbet/Odchyłki"},             {&SpeedButtonGrunt, "Żelbet/Ściana w gruncie"}});
  Opisz();
  Podlacz();
}

void TFormOtulenia_T::Zbuduj() {
  LabelEksp.SetCaption("Klasa ekspozycji");
  WypelnijEkspozycje(ComboBoxEksp);
  SpeedButtonOpisKlas.SetCaption("Opis klas");
  LabelOdch.SetCaption("Odchyłki");
  ComboBoxOdch.Style = ui::csDropDownList;
  for (const char* n : {"sytuacja zwykła", "stosowanie kontroli"}) ComboBoxOdch.Items().Add(n);
  OtworzPoleOdchylki(EditCdev, &UpDownCdev, nullptr, false);
  LabelDKrusz.SetCaption("Średnica kruszywa");
  ComboBoxDKrusz.Style = ui::csDropDownList;
  for (const char* n : {"4 mm", "8 mm", "16 mm", "31,5 mm", "63 mm"}) ComboBoxDKrusz.Items().Add(n);
  LabelOtulenia.SetCaption("Otulenia");
  const std::pair<ui::Label*, const char*> napisy[] = {
      {&LabelCMin, "c"}, {&LabelMin, "min"}, {&LabelCNom, "c"}, {&LabelNom, "nom"}};
  for (const auto& [l, napis] : napisy) l->SetCaption(napis);
  UstawWyniki({&EditCMin, &EditCNom});
  Dodatki.Ustaw("Ochrona stali zbr.");
  CheckBoxKontrol.SetCaption("Specjalna kontrola jakości betonu");
  CheckBox100lat.SetCaption("Projektowanie na okres 100 lat");
  CheckBoxGrunt.SetCaption("Ściana zatopiona w gruncie");
}

// The inputs with their "?" beside them, the covers and the concrete class
// below, the buttons at the foot; the tolerance box and the concrete label
// wide enough for what they show later.
void TFormOtulenia_T::Opisz() {
  ui::Describe(
      *this,
      {
          ui::Grid(4, {&LabelEksp, &ComboBoxEksp, &SpeedButtonOpisKlas, ui::Empty(), &LabelOdch,
                       &ComboBoxOdch, ui::Row{ui::Spin(EditCdev, UpDownCdev, 6), &SpeedButtonOdch},
                       ui::Empty(), &LabelDKrusz, &ComboBoxDKrusz, ui::Empty(), ui::Empty()}),
          Dodatki.Opis(&SpeedButtonBezp, &SpeedButtonOchSt, &SpeedButtonOchBet),
          ui::Group(GroupBoxWarunki, ui::Grid(2, {&CheckBoxKontrol, &SpeedButtonKontrol, &CheckBox100lat,
                                                  &SpeedButton100lat, &CheckBoxGrunt, &SpeedButtonGrunt})),
          ui::Row{&LabelOtulenia, ui::Stretch(), ui::Item(&LabelBet).Texts({"C100/115 (XS3)"})},
          ui::Row{ui::Row{&LabelCMin, &LabelMin}.Gap(0), ui::Chars(EditCMin, 6), ui::Row{&LabelCNom, &LabelNom}.Gap(0),
                  ui::Chars(EditCNom, 6)},
          ui::Buttons{&LabelEnter, ui::Stretch(), &ButtonOK, &ButtonAnuluj},
      });
}

void TFormOtulenia_T::Podlacz() {
  const auto zmiana = [this] { Zmiana(); };
  ComboBoxEksp.OnChange = [this](ui::Component*) { Zmiana(); };
  // The three allowances of a wall are typed positive.
  for (const PoleDodatku& p : Dodatki.Pola(RodzajDodatku::Bezpieczenstwo, RodzajDodatku::Bezpieczenstwo))
    PodlaczPoleDodatku(w_.Liczby, p, LabelEnter, ButtonOK, zmiana, zmiana);
  EditCdev.OnChange = [this](ui::Component*) {
    pisanie_ = true;
    Zmiana();
    pisanie_ = false;
  };
  PodlaczPoleOdchylki(w_.Liczby, {EditCdev, UpDownCdev, nullptr, LabelEnter, ButtonOK, 5, 10, false, zmiana});
  ComboBoxDKrusz.OnChange = [this](ui::Component*) { Zmiana(); };
  for (ui::CheckBox* c : {&CheckBoxKontrol, &CheckBox100lat, &CheckBoxGrunt})
    c->OnClick = [this](ui::Component*) { Zmiana(); };
  ComboBoxOdch.OnChange = [this](ui::Component*) {
    OtworzPoleOdchylki(EditCdev, &UpDownCdev, nullptr, ComboBoxOdch.ItemIndex() == 1);
    PrzeliczOtulenia();
  };
}

void TFormOtulenia_T::Zmiana() {
  if (wczytywanie_ || !ProponujKlaseBetonu(w_, ComboBoxEksp, Z().EkspozycjaTarczy, wczytywanie_)) return;
  PrzeliczOtulenia();
  PokazBeton();
}

void TFormOtulenia_T::PrzeliczOtulenia() {
  if (wczytywanie_) return;
  TZbrojenieObszaru& z = Z();
  const UstawieniaLiczb& u = w_.Liczby;
  const double dev = OdchylkaZPola(u, EditCdev, 5, 10, !pisanie_);
  z.EkspozycjaTarczy = BajtZelbetPlytOtuleniaTarczy(std::max(ComboBoxEksp.ItemIndex(), 0));
  const std::array<PoleDodatku, 3> d = Dodatki.Pola(RodzajDodatku::Bezpieczenstwo, RodzajDodatku::Bezpieczenstwo);
  z.DeltaCGamGora = DodatekZPola(u, d[0]);
  z.DeltaCStGora = DodatekZPola(u, d[1]);
  z.DeltaCAddGora = DodatekZPola(u, d[2]);
  z.KontrolaJakosci = CheckBoxKontrol.Checked() ? 1 : 0;
  z.Okres100Lat = CheckBox100lat.Checked() ? 1 : 0;
  z.OdchylkaCdevT = dev;
  z.Kruszywo = ComboBoxDKrusz.ItemIndex() < 0 ? 1 : BajtZelbetPlytOtuleniaTarczy(std::min(ComboBoxDKrusz.ItemIndex(), 4));
  PrzeliczOtuleniaTarczy(z, dev, CheckBoxGrunt.Checked());
  z.Podloze = CheckBoxGrunt.Checked() ? 1 : 0;
  EditCMin.SetText(FormatujLiczbe(u, 0, z.OtulinaMin[0]) + " mm");
  EditCNom.SetText(FormatujLiczbe(u, 0, z.OtulinaMin[1]) + " mm");
}

void TFormOtulenia_T::FormActivate() {
  TZbrojenieObszaru& z = Z();
  const UstawieniaLiczb& u = w_.Liczby;
  PokazBeton();
  wczytywanie_ = true;
  if (z.WytrzKlasy == 0) {
    z.Kruszywo = 1;
    z.EkspozycjaTarczy = 1;
  }
  ComboBoxEksp.SetItemIndex(std::min<int>(z.EkspozycjaTarczy, 10));
  CheckBoxKontrol.SetChecked(z.KontrolaJakosci != 0);
  CheckBox100lat.SetChecked(z.Okres100Lat != 0);
  CheckBoxGrunt.SetChecked(z.Podloze != 0);
  if (z.OdchylkaCdevT != 0) EditCdev.SetText(FormatujLiczbe(u, 0, z.OdchylkaCdevT) + " mm");
  const bool kontrola = z.OdchylkaCdevT != 0 && z.OdchylkaCdevT != 10;
  ComboBoxOdch.SetItemIndex(kontrola ? 1 : 0);
  EditCdev.SetReadOnly(!kontrola);
  EditCdev.SetColor(kontrola ? ui::clWindow : ui::clInfoBk);
  UpDownCdev.SetVisible(kontrola);
  ComboBoxDKrusz.SetItemIndex(std::min<int>(z.Kruszywo, 4));
  const std::array<PoleDodatku, 3> d = Dodatki.Pola(RodzajDodatku::Bezpieczenstwo, RodzajDodatku::Bezpieczenstwo);
  const int v[3] = {z.DeltaCGamGora, z.DeltaCStGora, z.DeltaCAddGora};
  for (int i = 0; i < 3; ++i) WpiszDodatek(u, d[i], v[i]);
  if (w_.ZelbetPlyt.DaneTarczyDoOdczytu()) {
    ButtonAnuluj.SetVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxEksp, &ComboBoxOdch, &ComboBoxDKrusz,
                                                             &Dodatki.Grupa, &GroupBoxWarunki})
      c->SetEnabled(false);
    EditCdev.SetReadOnly(true);
    UpDownCdev.SetVisible(false);
  }
  wczytywanie_ = false;
  z.PlytaBelka = 1;
  PrzeliczOtulenia();
  ButtonOK.SetFocus();
}

void TFormOtulenia_T::ButtonOKClick() {
  TZbrojenieObszaru& z = Z();
  z.WytrzKlasy = 1.0;
  z.EkspozycjaTarczy = BajtZelbetPlytOtuleniaTarczy(std::max(ComboBoxEksp.ItemIndex(), 0));
  PrzeliczOtulenia();
  SetModalResult(ui::mrOk);
}

int PokazOtuleniaTarczy(Wyniki& w, int lewo, int gora) { return TFormOtulenia_T(w).PokazW(lewo, gora); }

}  // namespace qd6::wyniki
