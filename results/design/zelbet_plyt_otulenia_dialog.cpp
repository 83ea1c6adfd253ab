#include "results/design/zelbet_plyt_otulenia_dialog.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/zelbet_plyt_dialog_en.h"
#include "results/dialogi/otoczenie_dialogow.h"
#include "results/projekt_miejsca.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// The kinds of an addition box: the safety element (at least 1 mm), a
// reduction (entered negative), the bottom concrete protection (a positive
// entry becomes -1 mm).
enum RodzajPola { kBezpieczenstwo, kRedukcja, kRedukcjaDolna };

// The three items of "Obiekt" and the stored codes: "Strop A" 0, "Strop B" 2, "Fundament" 1.
constexpr std::uint8_t kKodObiektu[3] = {0, 2, 1};
constexpr double kWiazanie[5] = {4, 8, 16, 32, 68};  // bond term of "4 mm" … "63 mm"

std::uint8_t Bajt(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

}  // namespace

void PrzeliczOtuleniaPlyty(TZbrojenieObszaru& z, double dev) {
  for (double& o : z.OtulinaMin) o = 0;
  const double cb = kWiazanie[std::min<int>(z.Kruszywo, 4)];
  const double scieranie = z.Scieranie >= 1 && z.Scieranie <= 3 ? 5.0 * z.Scieranie : 0.0;
  const double gora = std::max({10.0, cb,
                                OtulinaMinimalnaTrwalosci(z, z.EkspozycjaGora) + z.DeltaCGamGora - z.DeltaCStGora -
                                    z.DeltaCAddGora + scieranie + (z.NierownaPowierzchnia ? 5.0 : 0.0)}) +
                      dev;
  double dol = 0;
  if (!z.NaPrefabrykacie)
    dol = std::max({10.0, cb,
                    OtulinaMinimalnaTrwalosci(z, z.EkspozycjaDol) + z.DeltaCGamDol - z.DeltaCStDol - z.DeltaCAddDol});
  dol = std::max(dol + dev, 10.0);
  if (z.Obiekt == 1) dol = std::max(dol, z.Podloze == 0 ? 75.0 : 40.0);
  z.OtulinaMin[0] = z.OtulinaMin[1] = dol;
  z.OtulinaMin[2] = z.OtulinaMin[3] = gora;
}

TFormOtulenia_P::TFormOtulenia_P(Wyniki& w) : Form("TFormOtulenia_P"), w_(w) {
  SetCaption("Otulenia dla płyty (PN-EN 1992-1-1:2008)");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(560, 430);
  Zbuduj();
  ZbudujDol();
  ZbudujElement();
  PodlaczPomoce();
  Podlacz();
}

TZbrojenieObszaru& TFormOtulenia_P::Z() { return w_.ZelbetPlyt.AktualneDaneZelb; }

namespace {

void Wiersz(ui::CheckBox& c, const char* napis, ui::Edit& e, ui::UpDown& u, int y) {
  c.SetBounds(8, y, 130, 17);
  c.SetCaption(napis);
  e.SetBounds(140, y - 2, 56, 21);
  u.SetBounds(198, y - 2, 16, 21);
}

void Ekspozycje(ui::ComboBox& c) {
  c.Style = ui::csDropDownList;
  for (const char* n : NazwyEkspozycji) c.Items().Add(n);
}

}  // namespace

void TFormOtulenia_P::Zbuduj() {
  GroupBoxGora.SetCaption(" Góra płyty ");
  GroupBoxGora.SetBounds(8, 8, 264, 220);
  LabelEksG.SetCaption("Klasa ekspozycji");
  LabelEksG.SetBounds(8, 20, 90, 13);
  ComboBoxEksG.SetBounds(104, 16, 64, 21);
  Ekspozycje(ComboBoxEksG);
  SpeedButtonOpisKlas.SetCaption("Opis klas");
  SpeedButtonOpisKlas.SetBounds(176, 16, 70, 21);
  GroupBoxDodatkiG.SetCaption(" Dodatki ");
  GroupBoxDodatkiG.SetBounds(8, 44, 248, 96);
  Wiersz(CheckBoxBezpG, "Bezpieczeństwo", EditBezpG, UpDownBezpG, 20);
  Wiersz(CheckBoxOchStG, "Ochrona stali zbr.", EditOchStG, UpDownOchStG, 44);
  Wiersz(CheckBoxOchBetG, "Ochrona betonu", EditOchBetG, UpDownOchBetG, 68);
  CheckBoxNierPow.SetCaption("Nierówna powierzchnia");
  CheckBoxNierPow.SetBounds(8, 148, 180, 17);
  CheckBoxScier.SetCaption("Ścieranie");
  CheckBoxScier.SetBounds(8, 174, 80, 17);
  ComboBoxScier.Style = ui::csDropDownList;
  for (const char* n : {"XM1", "XM2", "XM3"}) ComboBoxScier.Items().Add(n);
  ComboBoxScier.SetBounds(92, 172, 60, 21);
  EditScier.SetBounds(156, 172, 56, 21);
  EditScier.SetReadOnly(true);
  EditScier.SetColor(ui::clInfoBk);
  ComboBoxScier.SetVisible(false);
  EditScier.SetVisible(false);
}

void TFormOtulenia_P::ZbudujDol() {
  GroupBoxDol.SetCaption("Dół płyty ");
  GroupBoxDol.SetBounds(280, 8, 264, 220);
  LabelEksD.SetCaption("Klasa ekspozycji");
  LabelEksD.SetBounds(8, 20, 90, 13);
  ComboBoxEksD.SetBounds(104, 16, 64, 21);
  Ekspozycje(ComboBoxEksD);
  GroupBoxDodatkiD.SetCaption(" Dodatki ");
  GroupBoxDodatkiD.SetBounds(8, 44, 248, 96);
  Wiersz(CheckBoxBezpD, "Bezpieczeństwo", EditBezpD, UpDownBezpD, 20);
  Wiersz(CheckBoxOchStD, "Ochrona stali zbr.", EditOchStD, UpDownOchStD, 44);
  Wiersz(CheckBoxOchBetD, "Ochrona betonu", EditOchBetD, UpDownOchBetD, 68);
  CheckBoxPref.SetCaption("Zbrojenie leży na prefabrykacie");
  CheckBoxPref.SetBounds(8, 148, 220, 17);
}

void TFormOtulenia_P::ZbudujElement() {
  GroupBoxElement.SetBounds(8, 232, 536, 120);
  LabelDKrusz.SetCaption("Średnica kruszywa");
  LabelDKrusz.SetBounds(8, 16, 100, 13);
  ComboBoxDKrusz.Style = ui::csDropDownList;
  for (const char* n : {"4 mm", "8 mm", "16 mm", "31,5 mm", "63 mm"}) ComboBoxDKrusz.Items().Add(n);
  ComboBoxDKrusz.SetBounds(112, 12, 72, 21);
  LabelObiekt.SetCaption("Obiekt");
  LabelObiekt.SetBounds(8, 42, 100, 13);
  ComboBoxObiekt.Style = ui::csDropDownList;
  for (const char* n : {"Strop A", "Strop B", "Fundament"}) ComboBoxObiekt.Items().Add(n);
  ComboBoxObiekt.SetBounds(112, 38, 90, 21);
  ComboBoxObiekt.SetHint("Obustronne wysychanie");
  LabelPodloze.SetCaption("Podłoże");
  LabelPodloze.SetBounds(8, 68, 100, 13);
  ComboBoxPodloze.Style = ui::csDropDownList;
  for (const char* n : {"Gruntowe", "Betonowe"}) ComboBoxPodloze.Items().Add(n);
  ComboBoxPodloze.SetBounds(112, 64, 90, 21);
  LabelPodloze.SetVisible(false);
  ComboBoxPodloze.SetVisible(false);
  CheckBoxPlyta.SetCaption("Płyta, belka");
  CheckBoxPlyta.SetBounds(240, 14, 120, 17);
  CheckBoxPlyta.SetChecked(true);
  CheckBoxKontrol.SetCaption("Specjalna kontrola jakości betonu");
  CheckBoxKontrol.SetBounds(240, 36, 250, 17);
  CheckBox100lat.SetCaption("Projektowanie na okres 100 lat");
  CheckBox100lat.SetBounds(240, 58, 250, 17);
  CheckBoxKontroOdch.SetCaption("Korekta odchyłek");
  CheckBoxKontroOdch.SetBounds(240, 82, 120, 17);
  EditKontroOdch.SetBounds(364, 80, 56, 21);
  EditKontroOdch.SetText("10 mm");
  EditKontroOdch.SetReadOnly(true);
  EditKontroOdch.SetColor(ui::clInfoBk);
  UpDownKontroOdch.SetBounds(422, 80, 16, 21);
  UpDownKontroOdch.SetVisible(false);
  LabelPrefabrykaty.SetCaption("dla prefabrykatów");
  LabelPrefabrykaty.SetBounds(444, 84, 90, 13);
  LabelPrefabrykaty.SetVisible(false);
  LabelGora.SetCaption("Otulina górą C");
  LabelGora.SetBounds(8, 366, 80, 13);
  LabelNomG.SetCaption("nom");
  LabelNomG.SetBounds(88, 372, 20, 13);
  EditGora.SetBounds(112, 362, 60, 21);
  LabelDol.SetCaption("Otulina dołem C");
  LabelDol.SetBounds(8, 394, 80, 13);
  LabelNomD.SetCaption("nom");
  LabelNomD.SetBounds(88, 400, 20, 13);
  EditDol.SetBounds(112, 390, 60, 21);
  for (ui::Edit* e : {&EditGora, &EditDol}) {
    e->SetReadOnly(true);
    e->SetColor(ui::clInfoBk);
  }
  LabelBet.SetBounds(200, 366, 80, 13);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetBounds(200, 394, 150, 13);
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(384, 392, 75, 25);
  ButtonAnuluj.SetCaption("Anuluj");
  ButtonAnuluj.SetBounds(466, 392, 75, 25);
}

void TFormOtulenia_P::PodlaczPomoce() {
  const std::pair<ui::SpeedButton*, const char*> pomoce[] = {
      {&SpeedButtonOpisKlas, "Żelbet/Klasa ekspozycji"}, {&SpeedButtonBezp, "Żelbet/Bezpieczeństwo"},
      {&SpeedButtonOchSt, "Żelbet/Ochrona stali"},       {&SpeedButtonOchBet, "Żelbet/Ochrona betonu"},
      {&SpeedButtonNierPow, "Żelbet/Nierówna powierzchnia"}, {&SpeedButtonScier, "Żelbet/Ścieranie"},
      {&SpeedButtonPref, "Żelbet/Prefabrykat"},          {&SpeedButtonPlyta, "Żelbet/Płyta-Belka"},
      {&SpeedButtonKontrol, "Żelbet/Brak"},              {&SpeedButton100lat, "Żelbet/Brak"},
      {&SpeedButtonOdch, "Żelbet/Korekta odchyłek"},     {&SpeedButtonObiekt, "Żelbet/Wysychanie obiektu"}};
  const int miejsca[][2] = {{0, 0},     {252, 72},  {252, 96},  {252, 120}, {200, 156}, {200, 182},
                            {510, 156}, {400, 246}, {500, 268}, {500, 290}, {520, 314}, {214, 270}};
  for (std::size_t i = 0; i < std::size(pomoce); ++i) {
    ui::SpeedButton& b = *pomoce[i].first;
    const std::string haslo = pomoce[i].second;
    if (i > 0) {
      b.SetCaption("?");
      b.SetBounds(miejsca[i][0], miejsca[i][1], 18, 21);
    }
    b.OnClick = [this, haslo](ui::Component*) {
      PokazOpisHasla(w_.Sufler, 2, haslo);
      ButtonOK.SetFocus();
    };
  }
}

void TFormOtulenia_P::Podlacz() {
  // Filled once when shown: a question closing must not refill the lists.
  OnShow = [this](ui::Component*) { FormActivate(); };
  ComboBoxEksG.OnChange = [this](ui::Component*) { ZmianaGory(); };
  ComboBoxEksD.OnChange = [this](ui::Component*) {
    if (wczytywanie_ || !ProponujKlaseBetonu(false)) return;
    PrzeliczOtulenia();
    PokazBeton();
  };
  PolePrzyrostu(CheckBoxBezpG, EditBezpG, UpDownBezpG, kBezpieczenstwo);
  PolePrzyrostu(CheckBoxOchStG, EditOchStG, UpDownOchStG, kRedukcja);
  PolePrzyrostu(CheckBoxOchBetG, EditOchBetG, UpDownOchBetG, kRedukcja);
  PolePrzyrostu(CheckBoxBezpD, EditBezpD, UpDownBezpD, kBezpieczenstwo);
  PolePrzyrostu(CheckBoxOchStD, EditOchStD, UpDownOchStD, kRedukcja);
  PolePrzyrostu(CheckBoxOchBetD, EditOchBetD, UpDownOchBetD, kRedukcjaDolna);
  ComboBoxDKrusz.OnChange = [this](ui::Component*) { ZmianaGory(); };
  ComboBoxPodloze.OnChange = [this](ui::Component*) { ZmianaGory(); };
  ComboBoxObiekt.OnChange = [this](ui::Component*) {
    ObiektZmiana();
    PrzeliczOtulenia();
  };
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
    const bool z = CheckBoxKontroOdch.Checked();
    if (!z) {
      LabelPrefabrykaty.SetVisible(false);
      EditKontroOdch.SetText("10 mm");
    }
    EditKontroOdch.SetReadOnly(!z);
    EditKontroOdch.SetColor(z ? ui::clWindow : ui::clInfoBk);
    UpDownKontroOdch.SetVisible(z);
    PrzeliczOtulenia();
  };
  EditKontroOdch.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      double v = TekstNaLiczbe(w_.Liczby, EditKontroOdch.Text());
      if (v > 10) v = 10;
      LabelPrefabrykaty.SetVisible(v < 5);
      EditKontroOdch.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, v) + " mm");
      PrzeliczOtulenia();
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    LabelEnter.SetVisible(true);
  };
  UpDownKontroOdch.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const double v =
        std::clamp(TekstNaLiczbe(w_.Liczby, EditKontroOdch.Text()) + (b == ui::btNext ? 1 : -1), 0.0, 10.0);
    LabelPrefabrykaty.SetVisible(v < 5);
    EditKontroOdch.SetText(FormatujLiczbe(w_.Liczby, 0, v) + " mm");
    PrzeliczOtulenia();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonAnuluj.OnClick = [this](ui::Component*) {
    for (double& o : Z().OtulinaMin)
      if (o == 0) o = 30;
    SetModalResult(ui::mrAbort);
  };
}

void TFormOtulenia_P::PolePrzyrostu(ui::CheckBox& c, ui::Edit& e, ui::UpDown& u, int rodzaj) {
  e.SetText("0 mm");
  e.SetReadOnly(true);
  e.SetColor(ui::clInfoBk);
  u.SetVisible(false);
  c.OnClick = [this, &c, &e, &u](ui::Component*) {
    const bool z = c.Checked();
    e.SetReadOnly(!z);
    e.SetColor(z ? ui::clWindow : ui::clInfoBk);
    u.SetVisible(z);
    if (!z) e.SetText("0 mm");
    PrzeliczOtulenia();
  };
  e.OnChange = [this](ui::Component*) { ZmianaGory(); };
  e.OnKeyPress = [this, &e, rodzaj](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      double v = TekstNaLiczbe(w_.Liczby, e.Text());
      if (rodzaj == kBezpieczenstwo && v < 1) v = 1;
      if (rodzaj == kRedukcja && v > 0) v = -v;
      if (rodzaj == kRedukcjaDolna && v > 0) v = -1;
      e.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, v) + " mm");
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, rodzaj != kBezpieczenstwo, k);
    LabelEnter.SetVisible(true);
  };
  u.OnClick = [this, &e, rodzaj](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    double v = TekstNaLiczbe(w_.Liczby, e.Text()) + (b == ui::btNext ? 1 : -1);
    v = rodzaj == kBezpieczenstwo ? std::max(v, 0.0) : std::min(v, 0.0);
    e.SetText(FormatujLiczbe(w_.Liczby, 0, v) + " mm");
  };
}

void TFormOtulenia_P::PokazBeton() {
  const int b = Z().Beton;
  LabelBet.SetCaption(b >= 1 && b <= 14 ? std::string("C") + KlasyBetonuEN[b - 1] : std::string("Inny"));
}

// The concrete class the exposure of a face asks for: raised on "Tak";
// on "Nie" the list goes back to the stored exposure and false is returned.
bool TFormOtulenia_P::ProponujKlaseBetonu(bool gora) {
  TZbrojenieObszaru& z = Z();
  ui::ComboBox& c = gora ? ComboBoxEksG : ComboBoxEksD;
  const int min = MinimalnaKlasaBetonu(std::max(c.ItemIndex(), 0));
  if (min == 0 || z.Beton >= min) return true;
  if (Komunikat(w_, "PYTANIE", std::string("Zamienić beton na C") + KlasyBetonuEN[min - 1] + "?", "", "Tak", "Nie")) {
    z.Beton = static_cast<std::uint8_t>(min);
    return true;
  }
  wczytywanie_ = true;
  c.SetItemIndex(gora ? z.EkspozycjaGora : z.EkspozycjaDol);
  wczytywanie_ = false;
  return false;
}

// The top exposure list and the inputs that share its handler: the class
// check, the bottom face takes the top class, the covers.
void TFormOtulenia_P::ZmianaGory() {
  if (wczytywanie_ || !ProponujKlaseBetonu(true)) return;
  ComboBoxEksD.SetItemIndex(ComboBoxEksG.ItemIndex());
  PokazBeton();
  PrzeliczOtulenia();
}

void TFormOtulenia_P::ObiektZmiana() {
  const bool fundament = ComboBoxObiekt.ItemIndex() == 2;
  LabelPodloze.SetVisible(fundament);
  ComboBoxPodloze.SetVisible(fundament);
  ComboBoxObiekt.SetHint(ComboBoxObiekt.ItemIndex() <= 0 ? "Obustronne wysychanie" : "Jednostronne wysychanie");
}

void TFormOtulenia_P::PrzeliczOtulenia() {
  if (wczytywanie_) return;
  TZbrojenieObszaru& z = Z();
  const UstawieniaLiczb& u = w_.Liczby;
  double dev = TekstNaLiczbe(u, EditKontroOdch.Text());
  if (dev > 10) {
    dev = 10;
    EditKontroOdch.SetText("10 mm");
  }
  z.EkspozycjaGora = Bajt(ComboBoxEksG.ItemIndex());
  z.EkspozycjaDol = Bajt(ComboBoxEksD.ItemIndex());
  // A safety element as its whole millimetres; a reduction, typed negative,
  // as its size.
  auto dodatek = [&u](const ui::CheckBox& c, const ui::Edit& e, bool redukcja) {
    if (!c.Checked()) return std::uint8_t{0};
    const double v = std::trunc(TekstNaLiczbe(u, e.Text()));
    return Bajt(redukcja ? -v : v);
  };
  z.DeltaCGamGora = dodatek(CheckBoxBezpG, EditBezpG, false);
  z.DeltaCGamDol = dodatek(CheckBoxBezpD, EditBezpD, false);
  z.DeltaCStGora = dodatek(CheckBoxOchStG, EditOchStG, true);
  z.DeltaCStDol = dodatek(CheckBoxOchStD, EditOchStD, true);
  z.DeltaCAddGora = dodatek(CheckBoxOchBetG, EditOchBetG, true);
  z.DeltaCAddDol = dodatek(CheckBoxOchBetD, EditOchBetD, true);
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
  PrzeliczOtuleniaPlyty(z, dev);
  EditGora.SetText(FormatujLiczbe(u, 0, z.OtulinaMin[2]) + " mm");
  EditDol.SetText(FormatujLiczbe(u, 0, z.OtulinaMin[0]) + " mm");
}

void TFormOtulenia_P::FormActivate() {
  TZbrojenieObszaru& z = Z();
  const UstawieniaLiczb& u = w_.Liczby;
  PokazBeton();
  wczytywanie_ = true;
  if (z.WytrzKlasy == 0) {
    // A set without concrete data: the defaults of a dry interior.
    const int e = z.Beton == 1 ? 0 : 1;
    ComboBoxEksG.SetItemIndex(e);
    ComboBoxEksD.SetItemIndex(e);
    ComboBoxObiekt.SetItemIndex(0);
    ComboBoxPodloze.SetItemIndex(0);
    ComboBoxScier.SetItemIndex(0);
    EditKontroOdch.SetText("10 mm");
    z.Kruszywo = 1;
    ComboBoxDKrusz.SetItemIndex(1);
  } else {
    ComboBoxDKrusz.SetItemIndex(std::min<int>(z.Kruszywo, 4));
    ComboBoxEksG.SetItemIndex(std::min<int>(z.EkspozycjaGora, 10));
    ComboBoxEksD.SetItemIndex(std::min<int>(z.EkspozycjaDol, 10));
    ComboBoxObiekt.SetItemIndex(z.Obiekt == 1 ? 2 : (z.Obiekt == 2 ? 1 : 0));
    ComboBoxPodloze.SetItemIndex(std::min<int>(z.Podloze, 1));
    ObiektZmiana();
    auto wpisz = [&u](ui::CheckBox& c, ui::Edit& e, int v, bool redukcja) {
      if (v == 0) return;
      e.SetText(FormatujLiczbe(u, 0, redukcja ? -v : v) + " mm");
      c.SetChecked(true);
    };
    wpisz(CheckBoxBezpG, EditBezpG, z.DeltaCGamGora, false);
    wpisz(CheckBoxBezpD, EditBezpD, z.DeltaCGamDol, false);
    wpisz(CheckBoxOchStG, EditOchStG, z.DeltaCStGora, true);
    wpisz(CheckBoxOchStD, EditOchStD, z.DeltaCStDol, true);
    wpisz(CheckBoxOchBetG, EditOchBetG, z.DeltaCAddGora, true);
    wpisz(CheckBoxOchBetD, EditOchBetD, z.DeltaCAddDol, true);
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
  if (w_.ZelbetPlyt.TylkoPodglad) {
    ButtonAnuluj.SetVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxGora, &GroupBoxDol, &GroupBoxElement})
      c->SetEnabled(false);
  }
  wczytywanie_ = false;
  PrzeliczOtulenia();
  ButtonOK.SetFocus();
}

void TFormOtulenia_P::ButtonOKClick() {
  Z().OdchylkaCdev = Bajt(std::nearbyint(TekstNaLiczbe(w_.Liczby, EditKontroOdch.Text())));
  PrzeliczOtulenia();
  SetModalResult(ui::mrOk);
}

int PokazOtuleniaPlyty(Wyniki& w, int lewo, int gora) {
  TFormOtulenia_P f(w);
  f.SetColor(KolorTlaOkien());
  f.SetLeft(lewo);
  f.SetTop(gora);
  return f.ShowModal();
}

}  // namespace qd6::wyniki
