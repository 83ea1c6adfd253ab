#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_dialog.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_pola.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_tarczy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/projekt_miejsca.h"
#include "results/wyniki.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

constexpr double kWiazanie[5] = {4, 8, 16, 32, 68};  // bond term of "4 mm" … "63 mm"

constexpr std::uint8_t kKodObiektu[3] = {0, 2, 1};  // "Strop A", "Strop B", "Fundament"

std::uint8_t Bajt(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

}  // namespace

TOtulinyMinimalne OtulinyMinimalne(const TZbrojenieObszaru& z) {
  const double cb = kWiazanie[std::min<int>(z.Kruszywo, 4)];
  const double scieranie = z.Scieranie >= 1 && z.Scieranie <= 3 ? 5.0 * z.Scieranie : 0.0;
  TOtulinyMinimalne c;
  c.Gora = std::max({10.0, cb,
                     OtulinaMinimalnaTrwalosci(z, z.EkspozycjaGora) + z.DeltaCGamGora - z.DeltaCStGora - z.DeltaCAddGora +
                         scieranie + (z.NierownaPowierzchnia ? 5.0 : 0.0)});
  if (!z.NaPrefabrykacie)
    c.Dol = std::max({10.0, cb,
                      OtulinaMinimalnaTrwalosci(z, z.EkspozycjaDol) + z.DeltaCGamDol - z.DeltaCStDol - z.DeltaCAddDol});
  return c;
}

double OtulinaNominalnaDolu(const TZbrojenieObszaru& z, double cmin, double dev) {
  double dol = std::max(cmin + dev, 10.0);
  if (z.Obiekt == 1) dol = std::max(dol, z.Podloze == 0 ? 75.0 : 40.0);
  return dol;
}

void PrzeliczOtuleniaPlyty(TZbrojenieObszaru& z, double dev) {
  for (double& o : z.OtulinaMin) o = 0;
  const TOtulinyMinimalne c = OtulinyMinimalne(z);
  const double dol = OtulinaNominalnaDolu(z, c.Dol, dev);
  z.OtulinaMin[0] = z.OtulinaMin[1] = dol;
  z.OtulinaMin[2] = z.OtulinaMin[3] = c.Gora + dev;
}

TStronaOtulin::TStronaOtulin(ui::WinControl* forma, const TNazwyStronyOtulin& n)
    : Grupa(forma, n.Grupa), LabelEks(&Grupa, n.Etykieta), ComboBoxEks(&Grupa, n.Klasy), Dodatki(&Grupa, n.Dodatki, n.Rdzenie) {
  Grupa.SetCaption(n.Napis);
  LabelEks.SetCaption("Klasa ekspozycji");
  WypelnijEkspozycje(ComboBoxEks);
  Dodatki.Ustaw(n.Stal);
}

TFormOtuleniaStron::TFormOtuleniaStron(Wyniki& w, const TOpisOtulinStron& opis)
    : TFormOtulin(w, opis.Nazwa, opis.Tytul),
      Gora(this, opis.Gora),
      Dol(this, opis.Dol),
      CheckBox100lat(&GroupBoxElement, opis.Okres100Lat),
      opis_(opis) {
  // Made after the ticks, a shell's "in the ground" tick still comes before the box.
  EditKontroOdch.SetTabOrder(1);
  UpDownKontroOdch.SetTabOrder(1);
  Zbuduj();
  PodlaczPomoce({{&SpeedButtonOpisKlas, "Żelbet/Klasa ekspozycji"}, {&SpeedButtonBezp, "Żelbet/Bezpieczeństwo"},
                 {&SpeedButtonOchSt, "Żelbet/Ochrona stali"},       {&SpeedButtonOchBet, "Żelbet/Ochrona betonu"},
                 {&SpeedButtonNierPow, "Żelbet/Nierówna powierzchnia"}, {&SpeedButtonScier, "Żelbet/Ścieranie"},
                 {&SpeedButtonPref, "Żelbet/Prefabrykat"},          {&SpeedButtonPlyta, "Żelbet/Płyta-Belka"},
                 {&SpeedButtonKontrol, "Żelbet/Brak"},              {&SpeedButton100lat, "Żelbet/Brak"},
                 {&SpeedButtonOdch, "Żelbet/Korekta odchyłek"},     {&SpeedButtonObiekt, "Żelbet/Wysychanie obiektu"}});
  Podlacz();
}

void TFormOtuleniaStron::Zbuduj() {
  SpeedButtonOpisKlas.SetCaption("Opis klas");
  CheckBoxNierPow.SetCaption(opis_.NierownaPowierzchnia);
  CheckBoxScier.SetCaption("Ścieranie");
  ComboBoxScier.Style = ui::csDropDownList;
  for (const char* n : {"XM1", "XM2", "XM3"}) ComboBoxScier.Items().Add(n);
  EditScier.SetText("0 mm");
  UstawWyniki({&EditScier});
  ComboBoxScier.SetVisible(false);
  EditScier.SetVisible(false);
  CheckBoxPref.SetCaption("Zbrojenie leży na prefabrykacie");
  LabelDKrusz.SetCaption("Średnica kruszywa");
  ComboBoxDKrusz.Style = ui::csDropDownList;
  for (const char* n : {"4 mm", "8 mm", "16 mm", "31,5 mm", "63 mm"}) ComboBoxDKrusz.Items().Add(n);
  LabelObiekt.SetCaption("Obiekt");
  ComboBoxObiekt.Style = ui::csDropDownList;
  for (const char* n : {"Strop A", "Strop B", "Fundament"}) ComboBoxObiekt.Items().Add(n);
  ComboBoxObiekt.SetHint("Obustronne wysychanie");
  LabelPodloze.SetCaption("Podłoże");
  ComboBoxPodloze.Style = ui::csDropDownList;
  for (const char* n : {"Gruntowe", "Betonowe"}) ComboBoxPodloze.Items().Add(n);
  LabelPodloze.SetVisible(false);
  ComboBoxPodloze.SetVisible(false);
  const std::pair<ui::CheckBox*, const char*> ticki[] = {{&CheckBoxPlyta, "Płyta, belka"},
                                                          {&CheckBoxKontrol, "Specjalna kontrola jakości betonu"},
                                                          {&CheckBox100lat, "Projektowanie na okres 100 lat"},
                                                          {&CheckBoxKontroOdch, "Korekta odchyłek"}};
  for (const auto& [tick, napis] : ticki) tick->SetCaption(napis);
  CheckBoxPlyta.SetChecked(true);
  OtworzPoleOdchylki(EditKontroOdch, &UpDownKontroOdch, &LabelPrefabrykaty, false);
  LabelPrefabrykaty.SetCaption("dla prefabrykatów");
  const std::pair<ui::Label*, const char*> napisy[] = {
      {&LabelGora, opis_.OtulinaGory}, {&LabelNomG, "nom"}, {&LabelDol, opis_.OtulinaDolu}, {&LabelNomD, "nom"}};
  for (const auto& [l, napis] : napisy) l->SetCaption(napis);
  UstawWyniki({&EditGora, &EditDol});
}

// Each "?" beside its input: the top (+) face (its class and "Opis klas",
// the allowances, the uneven surface, abrasion), the bottom (−) face (its
// class, the allowances, the precast bottom), the whole element (the lists
// at the left, the ticks at the right).
void TFormOtuleniaStron::Opisz(std::initializer_list<ui::Item> dolne, ui::CheckBox* grunt,
                               ui::SpeedButton* pomocGrunt) {
  const ui::Item gora = ui::Group(
      Gora.Grupa, {ui::Row{&Gora.LabelEks, &Gora.ComboBoxEks, &SpeedButtonOpisKlas},
                   Gora.Dodatki.Opis(&SpeedButtonBezp, &SpeedButtonOchSt, &SpeedButtonOchBet),
                   ui::Row{&CheckBoxNierPow, &SpeedButtonNierPow},
                   ui::Row{&CheckBoxScier, &ComboBoxScier, ui::Chars(EditScier, 6), &SpeedButtonScier}});
  const ui::Item dol = ui::Group(Dol.Grupa, {ui::Row{&Dol.LabelEks, &Dol.ComboBoxEks},
                                             Dol.Dodatki.Opis(nullptr, nullptr, nullptr),
                                             ui::Row{&CheckBoxPref, &SpeedButtonPref}});
  const ui::Grid listy(3, {&LabelDKrusz, &ComboBoxDKrusz, ui::Empty(), &LabelObiekt, &ComboBoxObiekt,
                           &SpeedButtonObiekt, &LabelPodloze, &ComboBoxPodloze, ui::Empty()});
  std::vector<ui::Item> ticki{&CheckBoxPlyta,
                              &SpeedButtonPlyta,
                              &CheckBoxKontrol,
                              &SpeedButtonKontrol,
                              &CheckBox100lat,
                              &SpeedButton100lat,
                              ui::Row{&CheckBoxKontroOdch, ui::Spin(EditKontroOdch, UpDownKontroOdch, 6),
                                      &LabelPrefabrykaty},
                              &SpeedButtonOdch};
  if (grunt && pomocGrunt) ticki.insert(ticki.end(), {grunt, pomocGrunt});
  std::vector<ui::Item> wiersze{ui::Row{gora, dol},
                                ui::Group(GroupBoxElement, ui::Row{listy, ui::Stretch(), ui::Grid(2, ticki)})};
  wiersze.insert(wiersze.end(), dolne);
  ui::Describe(*this, ui::Column(wiersze));
}

void TFormOtuleniaStron::Podlacz() {
  Gora.ComboBoxEks.OnChange = [this](ui::Component*) { ZmianaGory(); };
  Dol.ComboBoxEks.OnChange = [this](ui::Component*) {
    if (wczytywanie_ || !ProponujKlaseBetonu(w_, Dol.ComboBoxEks, Z().EkspozycjaDol, wczytywanie_)) return;
    PrzeliczOtulenia();
    PokazBeton();
  };
  const std::function<void()> przelicz = [this] { PrzeliczOtulenia(); };
  const std::function<void()> zmiana =
      opis_.DodatkiSprawdzajaKlase ? std::function<void()>([this] { ZmianaGory(); }) : przelicz;
  for (const PoleDodatku& p : Dodatki()) PodlaczPoleDodatku(w_.Liczby, p, LabelEnter, ButtonOK, przelicz, zmiana);
  for (ui::ComboBox* c : {&ComboBoxDKrusz, &ComboBoxPodloze}) c->OnChange = [zmiana](ui::Component*) { zmiana(); };
  ComboBoxObiekt.OnChange = [this](ui::Component*) {
    ObiektZmiana();
    PrzeliczOtulenia();
  };
  // Abrasion: the tick shows its list and box (XM1 and "5 mm" unless the
  // set is being shown), an XM class its allowance.
  CheckBoxScier.OnClick = [this](ui::Component*) {
    const bool z = CheckBoxScier.Checked();
    ComboBoxScier.SetVisible(z);
    EditScier.SetVisible(z);
    if (!wczytywanie_) {
      ComboBoxScier.SetItemIndex(0);
      EditScier.SetText("5 mm");
    }
    PrzeliczOtulenia();
  };
  ComboBoxScier.OnChange = [this](ui::Component*) {
    EditScier.SetText(std::to_string(5 * (std::max(ComboBoxScier.ItemIndex(), 0) + 1)) + " mm");
    PrzeliczOtulenia();
  };
  for (ui::CheckBox* c : {&CheckBoxNierPow, &CheckBoxPref, &CheckBoxPlyta, &CheckBoxKontrol, &CheckBox100lat})
    c->OnClick = [this](ui::Component*) { PrzeliczOtulenia(); };
  CheckBoxKontroOdch.OnClick = [this](ui::Component*) {
    OtworzPoleOdchylki(EditKontroOdch, &UpDownKontroOdch, &LabelPrefabrykaty, CheckBoxKontroOdch.Checked());
    PrzeliczOtulenia();
  };
  PodlaczPoleOdchylki(w_.Liczby,
                      {EditKontroOdch, UpDownKontroOdch, &LabelPrefabrykaty, LabelEnter, ButtonOK, 0, 10, false, przelicz});
}

std::array<PoleDodatku, 6> TFormOtuleniaStron::Dodatki() {
  const auto g = Gora.Dodatki.Pola(RodzajDodatku::Redukcja, RodzajDodatku::Redukcja);
  const auto d = Dol.Dodatki.Pola(RodzajDodatku::Redukcja, RodzajDodatku::RedukcjaDolna);
  return {g[0], g[1], g[2], d[0], d[1], d[2]};
}

void TFormOtuleniaStron::ZmianaGory() {
  if (wczytywanie_ || !ProponujKlaseBetonu(w_, Gora.ComboBoxEks, Z().EkspozycjaGora, wczytywanie_)) return;
  Dol.ComboBoxEks.SetItemIndex(Gora.ComboBoxEks.ItemIndex());
  PokazBeton();
  PrzeliczOtulenia();
}

// "Obiekt": the subsoil only for "Fundament", the hint of the drying.
void TFormOtuleniaStron::ObiektZmiana() {
  const bool fundament = ComboBoxObiekt.ItemIndex() == 2;
  LabelPodloze.SetVisible(fundament);
  ComboBoxPodloze.SetVisible(fundament);
  ComboBoxObiekt.SetHint(ComboBoxObiekt.ItemIndex() <= 0 ? "Obustronne wysychanie" : "Jednostronne wysychanie");
}

// The inputs into the set (exposures, allowances, member data, object and
// subsoil, aggregate); the Δc_dev of the box, at most 10 mm, returned.
double TFormOtuleniaStron::PobierzWybory(TZbrojenieObszaru& z) {
  const UstawieniaLiczb& u = w_.Liczby;
  const double dev = OdchylkaZPola(u, EditKontroOdch, -1e300, 10);
  z.EkspozycjaGora = Bajt(Gora.ComboBoxEks.ItemIndex());
  z.EkspozycjaDol = Bajt(Dol.ComboBoxEks.ItemIndex());
  const std::array<PoleDodatku, 6> d = Dodatki();
  z.DeltaCGamGora = DodatekZPola(u, d[0]);
  z.DeltaCStGora = DodatekZPola(u, d[1]);
  z.DeltaCAddGora = DodatekZPola(u, d[2]);
  z.DeltaCGamDol = DodatekZPola(u, d[3]);
  z.DeltaCStDol = DodatekZPola(u, d[4]);
  z.DeltaCAddDol = DodatekZPola(u, d[5]);
  z.NierownaPowierzchnia = CheckBoxNierPow.Checked() ? 1 : 0;
  z.Scieranie = CheckBoxScier.Checked() ? Bajt(1 + std::max(ComboBoxScier.ItemIndex(), 0)) : 0;
  z.NaPrefabrykacie = CheckBoxPref.Checked() ? 1 : 0;
  z.PlytaBelka = CheckBoxPlyta.Checked() ? 1 : 0;
  z.KontrolaJakosci = CheckBoxKontrol.Checked() ? 1 : 0;
  z.Okres100Lat = CheckBox100lat.Checked() ? 1 : 0;
  z.KorektaOdchylek = CheckBoxKontroOdch.Checked() ? Bajt(std::nearbyint(dev)) : 0;
  z.Obiekt = kKodObiektu[std::clamp(ComboBoxObiekt.ItemIndex(), 0, 2)];
  if (z.Obiekt == 1) z.Podloze = Bajt(ComboBoxPodloze.ItemIndex());
  z.Kruszywo = Bajt(std::clamp(ComboBoxDKrusz.ItemIndex(), 0, 4));
  return dev;
}

// A set without concrete data takes the defaults of a dry interior (X0 for
// C12/15, else XC1; "Strop A", "Gruntowe", XM1, "10 mm"), otherwise every
// stored choice fills its input.
void TFormOtuleniaStron::WpiszWybory(const TZbrojenieObszaru& z) {
  const UstawieniaLiczb& u = w_.Liczby;
  if (z.WytrzKlasy == 0) {
    const int e = z.Beton == 1 ? 0 : 1;
    Gora.ComboBoxEks.SetItemIndex(e);
    Dol.ComboBoxEks.SetItemIndex(e);
    ComboBoxObiekt.SetItemIndex(0);
    ComboBoxPodloze.SetItemIndex(0);
    ComboBoxScier.SetItemIndex(0);
    EditKontroOdch.SetText("10 mm");
    return;
  }
  Gora.ComboBoxEks.SetItemIndex(std::min<int>(z.EkspozycjaGora, 10));
  Dol.ComboBoxEks.SetItemIndex(std::min<int>(z.EkspozycjaDol, 10));
  ComboBoxObiekt.SetItemIndex(z.Obiekt == 1 ? 2 : (z.Obiekt == 2 ? 1 : 0));
  ComboBoxPodloze.SetItemIndex(std::min<int>(z.Podloze, 1));
  ObiektZmiana();
  const int v[6] = {z.DeltaCGamGora, z.DeltaCStGora, z.DeltaCAddGora, z.DeltaCGamDol, z.DeltaCStDol, z.DeltaCAddDol};
  const std::array<PoleDodatku, 6> d = Dodatki();
  for (std::size_t i = 0; i < d.size(); ++i) WpiszDodatek(u, d[i], v[i]);
  CheckBoxNierPow.SetChecked(z.NierownaPowierzchnia != 0);
  CheckBoxPref.SetChecked(z.NaPrefabrykacie != 0);
  CheckBoxPlyta.SetChecked(z.PlytaBelka != 0);
  CheckBoxKontrol.SetChecked(z.KontrolaJakosci != 0);
  CheckBox100lat.SetChecked(z.Okres100Lat != 0);
  if (z.Scieranie >= 1 && z.Scieranie <= 3) {
    CheckBoxScier.SetChecked(true);
    ComboBoxScier.SetItemIndex(z.Scieranie - 1);
    EditScier.SetText(std::to_string(5 * z.Scieranie) + " mm");
  }
  if (z.KorektaOdchylek != 0) {
    EditKontroOdch.SetText(FormatujLiczbe(u, 0, z.KorektaOdchylek) + " mm");
    CheckBoxKontroOdch.SetChecked(true);
  }
}

void TFormOtuleniaStron::PrzeliczOtulenia() {
  if (wczytywanie_) return;
  TZbrojenieObszaru& z = Z();
  const UstawieniaLiczb& u = w_.Liczby;
  Oblicz(z, PobierzWybory(z));
  EditGora.SetText(FormatujLiczbe(u, 0, z.OtulinaMin[2]) + " mm");
  EditDol.SetText(FormatujLiczbe(u, 0, z.OtulinaMin[0]) + " mm");
}

void TFormOtuleniaStron::FormActivate() {
  TZbrojenieObszaru& z = Z();
  PokazBeton();
  wczytywanie_ = true;
  WpiszWybory(z);
  if (z.WytrzKlasy == 0 && opis_.NowyNaKruszywie8) z.Kruszywo = 1;
  ComboBoxDKrusz.SetItemIndex(std::min<int>(z.Kruszywo, 4));
  Wpisz(z);
  if (w_.ZelbetPlyt.TylkoPodglad || (opis_.OdczytDanychBlokuje && w_.ZelbetPlyt.TylkoOdczytDanych)) {
    ButtonAnuluj.SetVisible(false);
    std::vector<ui::Control*> c = Zablokowane();
    c.insert(c.end(), {&Gora.Grupa, &Dol.Grupa, &GroupBoxElement});
    for (ui::Control* k : c) k->SetEnabled(false);
  }
  wczytywanie_ = false;
  PrzeliczOtulenia();
  ButtonOK.SetFocus();
}

void TFormOtuleniaStron::ButtonOKClick() {
  Z().OdchylkaCdev = Bajt(std::nearbyint(TekstNaLiczbe(w_.Liczby, EditKontroOdch.Text())));
  PrzeliczOtulenia();
  SetModalResult(ui::mrOk);
}

namespace {

const TOpisOtulinStron kOpisOtulinPlyty{
    "TFormOtulenia_P",
    "Otulenia dla płyty (PN-EN 1992-1-1:2008)",
    {"GroupBoxGora", " Góra płyty ", "LabelEksG", "ComboBoxEksG", "GroupBoxDodatkiG", {"BezpG", "OchStG", "OchBetG"},
     "Ochrona stali zbr."},
    {"GroupBoxDol", "Dół płyty ", "LabelEksD", "ComboBoxEksD", "GroupBoxDodatkiD", {"BezpD", "OchStD", "OchBetD"},
     "Ochrona stali zbr."},
    "Nierówna powierzchnia",
    "CheckBox100lat",
    "Otulina górą C",
    "Otulina dołem C",
    true,
    true,
    true};

}  // namespace

TFormOtulenia_P::TFormOtulenia_P(Wyniki& w) : TFormOtuleniaStron(w, kOpisOtulinPlyty) {
  Opisz({ui::Row{ui::Grid(2, {ui::Row{&LabelGora, &LabelNomG}.Gap(0), ui::Chars(EditGora, 6),
                              ui::Row{&LabelDol, &LabelNomD}.Gap(0), ui::Chars(EditDol, 6)}),
                 ui::Column{ui::Item(&LabelBet).Texts({"C100/115"}), &LabelEnter}, ui::Stretch(),
                 ui::Buttons{&ButtonOK, &ButtonAnuluj}}});
}

void TFormOtulenia_P::Oblicz(TZbrojenieObszaru& z, double dev) { PrzeliczOtuleniaPlyty(z, dev); }

int PokazOtuleniaPlyty(Wyniki& w, int lewo, int gora) { return TFormOtulenia_P(w).PokazW(lewo, gora); }

namespace {

// The cover dialogs of a fresh EN set, as a new plate, shell (bars of
// 12 mm) and wall task opens them.
template <class F, class... A>
ui::FormRegistration RejestracjaOtulin(const char* nazwa, A... a) {
  return {"Varnel6", nazwa, [a...] {
            return ui::MakeSample<Wyniki>([a...](Wyniki& w) {
              auto f = std::make_unique<F>(w, a...);
              f->FormActivate();
              return f;
            });
          }};
}
const ui::FormRegistration kRejestracjeOtulin[] = {RejestracjaOtulin<TFormOtulenia_P>("TFormOtulenia_P"),
                                                   RejestracjaOtulin<TFormOtulenia_O>("TFormOtulenia_O", 12.0, 12.0),
                                                   RejestracjaOtulin<TFormOtulenia_T>("TFormOtulenia_T")};

}  // namespace

}  // namespace qd6::wyniki
