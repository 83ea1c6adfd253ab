#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_powloki.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/liczby.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

std::uint8_t BajtZelbetPlytOtuleniaPowloki(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

}  // namespace

double PrzeliczOtuleniaPowloki(TZbrojenieObszaru& z, double dev, int paraPlus, const TOsiePozarowe& pozar) {
  for (double& o : z.OtulinaMin) o = 0;
  const TOtulinyMinimalne c = OtulinyMinimalne(z);
  // Pair k holds its first layer at index k − 1 and its second at k.
  const int plus = paraPlus == 1 ? 0 : 2, minus = paraPlus == 1 ? 2 : 0;
  z.OtulinaMin[plus] = z.OtulinaMin[plus + 1] = c.Gora + dev;
  z.OtulinaMin[minus] = z.OtulinaMin[minus + 1] = OtulinaNominalnaDolu(z, c.Dol, dev);
  if (z.Pozar != 0) {
    z.OtulinaMin[minus] = std::max(z.OtulinaMin[minus], pozar.a - pozar.FiX / 2);
    z.OtulinaMin[minus + 1] = std::max(z.OtulinaMin[minus + 1], pozar.a - pozar.FiY / 2);
  }
  z.EkspozycjaTarczy = std::max(z.EkspozycjaGora, z.EkspozycjaDol);
  return std::max(c.Gora, c.Dol);
}

namespace {

const TOpisOtulinStron kOpisOtulinPowloki{
    "TFormOtulenia_O",
    "Otulenia dla powłoki (PN-EN 1992-1-1:2008)",
    {"GroupBoxWspolne", " Wspólne ", "LabelEksG", "ComboBoxEksG", "GroupBoxDodatkiG", {"Bezp", "OchrSt", "OchBet"},
     "Odchrona stali zbr."},
    {"GroupBoxMinus", " Strona (-) ", "LabelEksD", "ComboBoxEksD", "GroupBoxDodatkiD", {"BezpD", "OchrStD", "OchBetD"},
     "Ochrona stali zbr."},
    "Nierówna powierzchnia górna płyty",
    "CheckBox100Lat",
    "Str.(+) C",
    "Str.(-) C",
    false,
    false,
    false};

}  // namespace

TFormOtulenia_O::TFormOtulenia_O(Wyniki& w, double fiX, double fiY)
    : TFormOtuleniaStron(w, kOpisOtulinPowloki), fiX_(fiX), fiY_(fiY) {
  CheckBoxGrunt.SetCaption("Ściana zatopiona w gruncie");
  LabelOtulenia.SetCaption("Otulenia");
  LabelZginanie.SetCaption("dla zginania");
  LabelTarcza.SetCaption("dla tarczy");
  LabelMin.SetCaption("C");
  LabelMinMin.SetCaption("min");
  UstawWyniki({&EditMin});
  LabelKolor.SetCaption("Kolor górnej strony");
  ComboBoxKolor.Style = ui::csDropDownList;
  for (const char* n : {"Żółty", "Zielony"}) ComboBoxKolor.Items().Add(n);
  PodlaczPomoce({{&SpeedButtonGrunt, "Żelbet/Ściana w gruncie"}, {&SpeedButtonKolor, "Żelbet/Strona powłoki"}});
  CheckBoxGrunt.OnClick = [this](ui::Component*) { PrzeliczOtulenia(); };
  ComboBoxKolor.OnChange = [this](ui::Component*) { KolorZmiana(); };
  // The covers for bending and for the membrane, the colour of the upper
  // side.
  Opisz({ui::Row{&LabelOtulenia, ui::Stretch(), &LabelKolor, &ComboBoxKolor, &SpeedButtonKolor},
         ui::Row{ui::Column{&LabelZginanie, ui::Grid(2, {ui::Row{&LabelGora, &LabelNomG}.Gap(0), ui::Chars(EditGora, 6),
                                                        ui::Row{&LabelDol, &LabelNomD}.Gap(0), ui::Chars(EditDol, 6)})},
                 ui::Column{&LabelTarcza, ui::Row{ui::Row{&LabelMin, &LabelMinMin}.Gap(0), ui::Chars(EditMin, 6)},
                            ui::Stretch()},
                 ui::Stretch(), ui::Column{ui::Item(&LabelBet).Texts({"C100/115"}), &LabelEnter}},
         ui::Buttons{&ButtonOK, &ButtonAnuluj}},
        &CheckBoxGrunt, &SpeedButtonGrunt);
}

// The upper side's colour names which pair is the (+) side; the shown
// covers follow without a recomputation.
void TFormOtulenia_O::KolorZmiana() {
  const std::string g = EditGora.Text();
  EditGora.SetText(EditDol.Text());
  EditDol.SetText(g);
  std::swap(WarstwaStronyPlus, WarstwaStronyMinus);
  PokazKolor();
}

// The (−) side's list in its colour: lime under a yellow upper side, yellow
// under a green one; the colour choice matters only while the two sides'
// covers differ.
void TFormOtulenia_O::PokazKolor() {
  Dol.ComboBoxEks.SetColor(ComboBoxKolor.ItemIndex() == 1 ? ui::clYellow : ui::clLime);
  const bool rozne = EditGora.Text() != EditDol.Text();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxKolor, &SpeedButtonKolor, &LabelKolor})
    c->SetVisible(rozne);
}

void TFormOtulenia_O::Oblicz(TZbrojenieObszaru& z, double dev) {
  const TOsiePozarowe pozar{static_cast<double>(w_.ZelbetPlyt.WarunkiPPoz.OdlegloscOsi), fiX_, fiY_};
  const double cmin = PrzeliczOtuleniaPowloki(z, dev, WarstwaStronyPlus, pozar);
  // The tick of a wall in the ground takes the subsoil byte after the
  // foundation rule has read it.
  z.Podloze = CheckBoxGrunt.Checked() ? 1 : 0;
  EditMin.SetText(FormatujLiczbe(w_.Liczby, 0, cmin) + " mm");
}

void TFormOtulenia_O::PrzeliczOtulenia() {
  if (wczytywanie_) return;
  TFormOtuleniaStron::PrzeliczOtulenia();
  PokazKolor();
}

void TFormOtulenia_O::Wpisz(TZbrojenieObszaru& z) {
  const bool zielony = z.StronaKolor == 1;
  WarstwaStronyPlus = zielony ? 1 : 3;
  WarstwaStronyMinus = zielony ? 3 : 1;
  ComboBoxKolor.SetItemIndex(zielony ? 1 : 0);
  if (z.WytrzKlasy != 0) CheckBoxGrunt.SetChecked(z.Podloze != 0);
  z.PlytaBelka = 1;
}

void TFormOtulenia_O::ButtonOKClick() {
  Z().StronaKolor = BajtZelbetPlytOtuleniaPowloki(std::max(ComboBoxKolor.ItemIndex(), 0));
  TFormOtuleniaStron::ButtonOKClick();
}

int PokazOtuleniaPowloki(Wyniki& w, int lewo, int gora, double fiX, double fiY) {
  return TFormOtulenia_O(w, fiX, fiY).PokazW(lewo, gora);
}

}  // namespace qd6::wyniki
