// "Własne zbrojenie w płycie": the offers of own bars for a picked field.
// Areas are per metre; a bar set of two diameters stands for its equivalent
// diameter from the bar table of the code in force.
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_zadaj.h"

#include <algorithm>
#include <numbers>
#include <cmath>
#include <filesystem>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "common/rekordy_modelu.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wlasna_mapa.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wlasne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

double PolePretaZelbetPlytDialogZadaj(double d) { return std::numbers::pi * d * d / 4; }
std::string Calkowite(const Wyniki& w, double v) { return FormatujLiczbe(w.Liczby, 0, v); }

}  // namespace

// The load history the crack check of the assignment reads: the thickness
// of every group (a ribbed plate's from its .GRW record), Fcm and Ecm of the
// set of the first element of each material and group that has a place,
// and the crack record of the task (.RYP, .RYT, .RYS) with its history under
// PN-EN.
void PrzygotujHistorieZadanego(Wyniki& w, bool en) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  PrzebudujGrubosciElementow(w);
  std::vector<TGrubosc> gru;
  static_cast<void>(CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru));  // its message is shown
  std::vector<TGruboscZebrowana> grw;
  const bool zebrowana = BajtNaglowka(w.NaglowekZadania, 384) == 1 && w.Plik("GRW", sizeof(TGruboscZebrowana)).Istnieje();
  if (zebrowana) static_cast<void>(CzytajPlik(w, w.Plik("GRW", sizeof(TGruboscZebrowana)), grw));  // its message is shown
  const std::int32_t M = s.LiczbaMaterialowHistorii, G = s.LiczbaGrubosciHistorii;
  for (std::int32_t m = 0; m < M; ++m)
    for (std::int32_t g = 0; g < G && static_cast<std::size_t>(g) < gru.size(); ++g) {
      const std::size_t i = static_cast<std::size_t>(g);
      s.DaneHistoriiObciazen[static_cast<std::size_t>(m * G + g)][0] =
          zebrowana && i < grw.size()
              ? (grw[i].WloknaX[0] + grw[i].WloknaX[1] + grw[i].WloknaY[0] + grw[i].WloknaY[1]) / 2
              : gru[i].h;
    }
  std::vector<std::uint8_t> miejsca;
  for (const TZbrojeniePlyty& r : s.ZbrojenieWPunktach) miejsca.push_back(r.Miejsce);
  WypelnijBetonyHistorii(w, miejsca);
  const TypModeluZadania typ = w.TypModelu();
  const char* ext = typ == TypModeluZadania::Tarcza ? "RYT" : typ == TypModeluZadania::Powloka ? "RYS" : "RYP";
  if (!w.Plik(ext, sizeof(TRysaPlyty)).Istnieje() || !CzytajRysyMiejsca(w, ext, 1) || !en) return;
  for (std::int32_t m = 1; m <= M; ++m)
    for (std::int32_t g = 1; g <= G; ++g)
      if (s.DaneHistoriiObciazen[static_cast<std::size_t>((m - 1) * G + (g - 1))][2] > 0)
        (void)HistoriaObciazenRysy(w, m, g);  // a failing history keeps the values it has
}

namespace {

// The characters a set name may not hold (it names a file).
constexpr const char* kZakazaneZnaki = "*\\|/?,.";

}  // namespace

TFormZadajZelb::TFormZadajZelb(Wyniki& w) : Form("TFormZadajZelb"), w_(w) {
  SetCaption("Własne zbrojenie w płycie");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  ZbudujPolaOferty();
  ZbudujListeIZestawy();
  ZbudujPrzyciski();
  // The three ways of giving the offer in a table, the diameter and the
  // cover beside it, the limits under it; the offers' list with its two
  // buttons and the named set under it; the options, the Enter prompt and
  // the buttons at the foot.
  ui::Describe(
      *this,
      {ui::Row{ui::Grid(2, {&RadioButtonPole, ui::Spin(EditPole, UpDownPole, 10), &RadioButtonLiczba,
                            ui::Spin(EditLiczba, UpDownLiczba, 10), &RadioButtonRozstaw, ui::Spin(EditRozstaw, UpDownRozstaw, 10)}),
               ui::Column{ui::Chars(ComboBoxFi, 10), &LabelOtul, ui::Spin(EditOtul, UpDownOtul, 7)}},
       &CheckBoxMin, &CheckBoxMax, &CheckBoxOdRysy,
       ui::Row{ui::Column{ui::Item(&ListBox1).Chars(40).Lines(5),
                          ui::Row{&LabelZest, ui::Chars(ComboBoxZest, 15), ui::Item(&SpeedButtonZapisz).MinWidth(60),
                                  ui::Item(&SpeedButtonCzytaj).MinWidth(60)}},
               ui::Column{ui::Item(&SpeedButtonDodaj).MinWidth(100).Fill(), ui::Fill(SpeedButtonUsun), ui::Stretch()}},
       &CheckBoxSGN, &CheckBoxWieloPole,
       ui::Buttons{&LabelEnter, ui::Stretch(), ui::Item(&SpeedButtonKalk).MinWidth(76),
                   ui::Item(&SpeedButtonHelp).MinWidth(25), ui::Item(&SpeedButtonAnuluj).MinWidth(64),
                   ui::Item(&ButtonOK).MinWidth(64)}});
  PodlaczPolaOferty();
  PodlaczListeIZestawy();
  PodlaczPrzyciski();
}

// The three ways of giving an offer, the diameter and the cover.
void TFormZadajZelb::ZbudujPolaOferty() {
  const struct {
    ui::RadioButton* r;
    const char* napis;
    ui::Edit* e;
    ui::UpDown* u;
    const char* podpowiedz;
  } wiersze[3] = {{&RadioButtonPole, "Pole wkładek", &EditPole, &UpDownPole, "Zbrojenie zakładane polem przekroju"},
                  {&RadioButtonLiczba, "Liczba wkładek", &EditLiczba, &UpDownLiczba, "Zbrojenie zkładane liczbą wkładek"},
                  {&RadioButtonRozstaw, "Rozstaw wkładek", &EditRozstaw, &UpDownRozstaw, ""}};
  for (int i = 0; i < 3; ++i) {
    wiersze[i].r->SetCaption(wiersze[i].napis);
    wiersze[i].e->SetHint(wiersze[i].podpowiedz);
  }
  RadioButtonPole.SetChecked(true);
  ComboBoxFi.Style = ui::csDropDownList;
  ComboBoxFi.SetHint("Nowa średnica wkładki");
  LabelOtul.SetCaption("Otulenie");
  EditOtul.SetHint("Zwiększenie otulenia zbrojenia zadawanego");
  CheckBoxMin.SetCaption("Zbrojenie min. (siatka)");
  CheckBoxMax.SetCaption("Zbrojenie maksymalne");
  CheckBoxMax.SetChecked(true);
  CheckBoxOdRysy.SetCaption("Pozwól na zmniejszenie zbrojenia zadanego");
  CheckBoxOdRysy.SetVisible(false);
}

// The list of offers and the named sets.
void TFormZadajZelb::ZbudujListeIZestawy() {
  SpeedButtonDodaj.SetCaption("Dodaj do zestawu");
  SpeedButtonUsun.SetCaption("Usuń linię");
  SpeedButtonUsun.SetEnabled(false);
  LabelZest.SetCaption("Zestaw");
  ComboBoxZest.Items().Add("gorne");
  ComboBoxZest.Items().Add("dolne");
  LabelZest.SetVisible(false);
  ComboBoxZest.SetVisible(false);
  SpeedButtonZapisz.SetCaption("Zapisz");
  SpeedButtonZapisz.SetEnabled(false);
  SpeedButtonCzytaj.SetCaption("Czytaj");
  SpeedButtonCzytaj.SetEnabled(false);
}

void TFormZadajZelb::ZbudujPrzyciski() {
  CheckBoxSGN.SetCaption("Tylko w polach ze zbrojeniem SGN");
  CheckBoxWieloPole.SetCaption("Zadaj to zbrojenie w wielu polach");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  SpeedButtonKalk.SetCaption("Kalkulator");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
}

void TFormZadajZelb::PodlaczPolaOferty() {
  auto klawisz = [this](ui::RadioButton& r, bool calkowite, const std::function<void()>& enter) {
    return [this, &r, calkowite, enter](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        enter();
        ButtonOK.SetFocus();
        return;
      }
      FiltrujZnakLiczby(calkowite, false, k);
      if (k == 0) return;
      r.SetChecked(true);
      SpeedButtonDodaj.SetEnabled(true);
      LabelEnter.SetVisible(true);
    };
  };
  EditPole.OnKeyPress = klawisz(RadioButtonPole, false, [this] {
    const double a = TekstNaLiczbe(w_.Liczby, EditPole.Text());
    ZmienionePole(a < 100 ? 100 : a);
  });
  EditLiczba.OnKeyPress = klawisz(RadioButtonLiczba, true, [this] {
    const int n = static_cast<int>(TekstNaLiczbe(w_.Liczby, EditLiczba.Text()));
    ZmienionaLiczba(n == 0 ? 2 : n);
  });
  EditRozstaw.OnKeyPress = klawisz(RadioButtonRozstaw, true, [this] {
    const double s = TekstNaLiczbe(w_.Liczby, EditRozstaw.Text());
    if (s != 0) {
      ZmienionyRozstaw(s);
    } else {
      // No spacing: the one the area field gives.
      const double a = TekstNaLiczbe(w_.Liczby, EditPole.Text()), d = Srednica();
      ZmienionyRozstaw(a > 0 && d > 0 ? 1000 / (a / PolePretaZelbetPlytDialogZadaj(d)) : 0);
    }
  });
  UpDownPole.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    ZmienionePole(std::max(7.0, TekstNaLiczbe(w_.Liczby, EditPole.Text()) + (b == ui::btNext ? 10 : -10)));
    ButtonOK.SetFocus();
  };
  UpDownLiczba.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    ZmienionaLiczba(LiczbaPoStrzalce(w_, EditLiczba.Text(), b == ui::btNext));
    ButtonOK.SetFocus();
  };
  UpDownRozstaw.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    RadioButtonRozstaw.SetChecked(true);
    ZmienionyRozstaw(RozstawPoStrzalce(w_, EditRozstaw.Text(), b == ui::btNext));
    ButtonOK.SetFocus();
  };
  ComboBoxFi.OnChange = [this](ui::Component*) {
    LabelEnter.SetVisible(false);
    ZmianaSrednicy();
    EditLiczba.SetFocus();
  };
  EditOtul.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (!KlawiszPolaLiczby(k, LabelEnter)) return;
    const TZbrojenieObszaru& z = w_.ZelbetPlyt.AktualneDaneZelb;
    UstawOtuline(TekstNaLiczbe(w_.Liczby, EditOtul.Text()), en_ ? z.OtulinaMin[warstwa_] : z.Otulina[warstwa_]);
    ButtonOK.SetFocus();
  };
  UpDownOtul.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const TZbrojenieObszaru& z = w_.ZelbetPlyt.AktualneDaneZelb;
    UstawOtuline(TekstNaLiczbe(w_.Liczby, EditOtul.Text()) + (b == ui::btNext ? 1 : -1),
                 en_ ? z.OtulinaMin[warstwa_] : OtulinaDlaSrednicy());
    ButtonOK.SetFocus();
  };
  CheckBoxMin.OnClick = [this](ui::Component*) {
    if (CheckBoxMin.Checked()) {
      CheckBoxMax.SetChecked(false);
      a0_ = amin_;
      PokazPropozycje();
    }
    ButtonOK.SetFocus();
  };
  CheckBoxMax.OnClick = [this](ui::Component*) {
    if (CheckBoxMax.Checked()) {
      CheckBoxMin.SetChecked(false);
      a0_ = amax_;
      PokazPropozycje();
    }
    ButtonOK.SetFocus();
  };
  CheckBoxOdRysy.OnClick = [this](ui::Component*) {
    // The largest required area alone: the added areas may go down.
    const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
    amax_ = 0;
    for (std::int32_t j : w_.Rysunek.ZbiorWyboru)
      if (j >= 1 && j <= static_cast<std::int32_t>(s.ZbrojenieWPunktach.size()))
        amax_ = std::max(amax_, static_cast<double>(s.ZbrojenieWPunktach[static_cast<std::size_t>(j - 1)].Pola[warstwa_]));
    amax_ = std::trunc(amax_);
    ButtonOK.SetFocus();
  };
}

void TFormZadajZelb::PodlaczListeIZestawy() {
  SpeedButtonDodaj.OnClick = [this](ui::Component*) {
    DodajLinie();
    ButtonOK.SetFocus();
  };
  ListBox1.OnClick = [this](ui::Component*) { SpeedButtonUsun.SetEnabled(ListBox1.ItemIndex() >= 0); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    UsunLinie();
    ButtonOK.SetFocus();
  };
  ListBox1.OnKeyDown = [this](ui::Component*, ui::Word& klawisz, ui::ShiftState) {
    if (klawisz == ui::VK_DELETE) UsunLinie();
  };
  SpeedButtonZapisz.OnClick = [this](ui::Component*) {
    ZapiszZestaw();
    ButtonOK.SetFocus();
  };
  SpeedButtonCzytaj.OnClick = [this](ui::Component*) {
    CzytajZestaw();
    ButtonOK.SetFocus();
  };
  ComboBoxZest.OnClick = [this](ui::Component*) { LabelEnter.SetVisible(false); };
}

void TFormZadajZelb::PodlaczPrzyciski() {
  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Żelbet/Profil zadawania"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    w_.ZelbetPlyt.PrzejeteZKalkulatora = false;
    SetModalResult(ui::mrAbort);
  };
  // The calculator stays beside the dialog; its "Zadaj" fills the fields.
  SpeedButtonKalk.OnClick = [this](ui::Component*) { PokazKalkulatorWkladek(w_); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Żelbet/Profil zadawania");
    ButtonOK.SetFocus();
  };
  for (ui::CheckBox* c : {&CheckBoxSGN, &CheckBoxWieloPole}) c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
}

void TFormZadajZelb::FormActivate() {
  if (aktywowany_ || w_.ZelbetPlyt.PrzejeteZKalkulatora) return;
  aktywowany_ = true;
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  en_ = NormaENZelbetu(w_);
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Żelbet/Profil zadawania");
  CheckBoxSGN.SetChecked(s.TylkoPolaZeZbrojeniemSGN);
  PokazNazwyZestawow();
  warstwa_ = std::clamp(WarstwaWlasnegoZbrojenia(w_), 1, 4) - 1;
  const bool zginanie = !Tarczowy(w_);
  LabelOtul.SetVisible(zginanie);
  EditOtul.SetVisible(zginanie);
  UpDownOtul.SetVisible(zginanie);
  EditOtul.SetText(Mm(w_, z.Otulina[warstwa_]));
  WypelnijSrednice();
  SpeedButtonDodaj.SetVisible(z.Ekspert == 0);
  PoliczPropozycje();
  PokazPropozycje();
  const int wiersz = NumerSrednicyPreta(en_, d0_);
  const auto it = std::find(wiersze_.begin(), wiersze_.end(), wiersz);
  ComboBoxFi.SetItemIndex(wiersz > 0 && it != wiersze_.end() ? static_cast<int>(it - wiersze_.begin()) : -1);
  ButtonOK.SetFocus();
}

// The sets kept in the task folder ("*.Zbr"), else the wall's directions.
void TFormZadajZelb::PokazNazwyZestawow() {
  std::vector<std::string> nazwy;
  std::error_code blad;
  const std::filesystem::path folder = w_.Folder.empty() ? std::filesystem::path(".") : std::filesystem::path(w_.Folder);
  for (const auto& p : std::filesystem::directory_iterator(folder, blad)) {
    const std::string n = p.path().filename().string();
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".Zbr") == 0) nazwy.push_back(n.substr(0, n.find('.')));
  }
  if (!nazwy.empty()) {
    ComboBoxZest.Items().Clear();
    for (const std::string& n : nazwy) ComboBoxZest.Items().Add(n);
    SpeedButtonCzytaj.SetEnabled(true);
    PokazZestaw(true);
  } else if (w_.TypModelu() == TypModeluZadania::Tarcza) {
    ComboBoxZest.Items().Clear();
    ComboBoxZest.Items().Add("Poziome");
    ComboBoxZest.Items().Add("Pionowe");
  }
  ComboBoxZest.SetItemIndex(0);
}

void TFormZadajZelb::WypelnijSrednice() {
  const auto [od, doWiersza] = WierszeSrednicDlaStali(en_, w_.ZelbetPlyt.AktualneDaneZelb.Stal[warstwa_]);
  ComboBoxFi.Items().Clear();
  wiersze_.clear();
  for (int i = od; i <= std::min(doWiersza, LiczbaWierszySrednic(en_)); ++i) {
    ComboBoxFi.Items().Add(EtykietaSrednicy(en_, i) + " mm");
    wiersze_.push_back(i);
  }
}

// The largest and smallest areas of the picked elements in the layer: the
// required area, or the added one with its bar when larger.
void TFormZadajZelb::PoliczPropozycje() {
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  d0_ = s.AktualneDaneZelb.Srednica[warstwa_];
  amax_ = 0;
  amin_ = 1e10;
  bool dodane = false;
  for (std::int32_t j : w_.Rysunek.ZbiorWyboru) {
    if (j < 1 || j > static_cast<std::int32_t>(s.ZbrojenieWPunktach.size())) continue;
    const TZbrojeniePlyty& r = s.ZbrojenieWPunktach[static_cast<std::size_t>(j - 1)];
    const double wymagane = r.Pola[warstwa_], dodana = r.Zadane[warstwa_];
    if (dodana > 0) dodane = true;
    if (wymagane > amax_) amax_ = wymagane;
    if (dodana > amax_) amax_ = dodana, d0_ = r.Srednice[warstwa_];
    if (wymagane > 0 && wymagane < amin_) amin_ = wymagane;
    if (dodana > 0 && dodana < amin_) amin_ = dodana;
  }
  CheckBoxOdRysy.SetVisible(dodane);
  if (amax_ == 0) amax_ = 2 * PolePretaZelbetPlytDialogZadaj(d0_);
  amax_ = std::trunc(amax_);
  amin_ = std::trunc(amin_);
  a0_ = amax_;
}

void TFormZadajZelb::PokazPropozycje() {
  const double d = d0_;
  EditPole.SetText(Calkowite(w_, a0_) + " mm2/m");
  EditLiczba.SetText(std::to_string(LiczbaPretowZPola(d, a0_)) + " szt/m");
  EditRozstaw.SetText(Calkowite(w_, d > 0 && a0_ > 0 ? 1000 / (a0_ / PolePretaZelbetPlytDialogZadaj(d)) : 0) + " mm");
}

double TFormZadajZelb::Srednica() const {
  const int i = ComboBoxFi.ItemIndex();
  return i >= 0 && i < static_cast<int>(wiersze_.size()) ? SrednicaWiersza(en_, wiersze_[static_cast<std::size_t>(i)]) : 0;
}

void TFormZadajZelb::PokazPola(double pole, int liczba, double rozstaw) {
  EditPole.SetText(Calkowite(w_, pole) + " mm2/m");
  EditLiczba.SetText(std::to_string(liczba) + " szt/m");
  EditRozstaw.SetText(Calkowite(w_, rozstaw) + " mm");
  CheckBoxMin.SetChecked(false);
  CheckBoxMax.SetChecked(false);
}

void TFormZadajZelb::ZmienionePole(double pole) {
  const double a1 = PolePretaZelbetPlytDialogZadaj(Srednica());
  if (a1 <= 0) return;
  PokazPola(pole, static_cast<int>(pole / a1) + 1, 1000 / (pole / a1));
}

void TFormZadajZelb::ZmienionaLiczba(int liczba) {
  PokazPola(liczba * PolePretaZelbetPlytDialogZadaj(Srednica()), liczba, 1000.0 / liczba);
}

void TFormZadajZelb::ZmienionyRozstaw(double rozstaw) {
  const double a1 = PolePretaZelbetPlytDialogZadaj(Srednica());
  if (a1 <= 0 || rozstaw <= 0) return;
  const double pole = 1000 / rozstaw * a1;
  PokazPola(pole, static_cast<int>(pole / a1) + 1, rozstaw);
}

// A new diameter keeps the quantity of the chosen way and recomputes the
// other two; the cover is raised to the new bar's nominal cover.
void TFormZadajZelb::ZmianaSrednicy() {
  const double a1 = PolePretaZelbetPlytDialogZadaj(Srednica());
  if (a1 <= 0) return;
  double A = TekstNaLiczbe(w_.Liczby, EditPole.Text()), s = TekstNaLiczbe(w_.Liczby, EditRozstaw.Text());
  int n = static_cast<int>(TekstNaLiczbe(w_.Liczby, EditLiczba.Text()));
  if (RadioButtonPole.Checked()) {
    n = static_cast<int>(1.1 * A / a1);
    s = 1000 / (A / a1);
  } else if (RadioButtonLiczba.Checked()) {
    A = n * a1;
    s = n > 0 ? 1000.0 / n : 0;
  } else {
    A = s > 0 ? 1000 / s * a1 : 0;
    n = static_cast<int>(1.1 * A / a1);
  }
  PokazPola(A, n, s);
  const double c = OtulinaDlaSrednicy();
  if (TekstNaLiczbe(w_.Liczby, EditOtul.Text()) < c) EditOtul.SetText(Mm(w_, c));
}

double TFormZadajZelb::OtulinaDlaSrednicy() const { return OtulinaWlasnychPretow(w_, Srednica()); }

void TFormZadajZelb::UstawOtuline(double c, double dolna) { EditOtul.SetText(Mm(w_, std::max(c, dolna))); }

void TFormZadajZelb::DodajLinie() {
  const std::string fi = ComboBoxFi.Text();
  if (RadioButtonPole.Checked())
    ListBox1.Items().Add("Pole=" + EditPole.Text() + "#" + fi);
  else if (RadioButtonLiczba.Checked())
    ListBox1.Items().Add("Liczba=" + EditLiczba.Text() + "#" + fi);
  else
    ListBox1.Items().Add("Rozstaw=" + EditRozstaw.Text() + "#" + fi);
  PokazPropozycje();
  SpeedButtonZapisz.SetEnabled(true);
  PokazZestaw(true);
}

void TFormZadajZelb::UsunLinie() {
  const int i = ListBox1.ItemIndex();
  if (i >= 0) ListBox1.Items().Delete(i);
  SpeedButtonUsun.SetEnabled(false);
  const bool sa = ListBox1.Items().Count() > 0;
  SpeedButtonZapisz.SetEnabled(sa);
  PokazZestaw(sa);
}

void TFormZadajZelb::PokazZestaw(bool widoczny) {
  LabelZest.SetVisible(widoczny);
  ComboBoxZest.SetVisible(widoczny);
}

void TFormZadajZelb::ZapiszZestaw() {
  const std::string nazwa = ComboBoxZest.Text();
  if (nazwa.empty()) {
    Komunikat(w_, "UWAGA", "Musi być podana nazwa zestawu");
    return;
  }
  const std::size_t p = nazwa.find_first_of(kZakazaneZnaki);
  if (p != std::string::npos) {
    Komunikat(w_, "BŁĄD", "Zła nazwa pliku", std::string(1, nazwa[p]));
    return;
  }
  const std::filesystem::path plik = std::filesystem::path(w_.Folder) / (nazwa + ".Zbr");
  if (std::filesystem::exists(plik) && Komunikat(w_, "PYTANIE", "Zestaw już jest", "Zastąpić?", "Nie", "Tak")) return;
  std::vector<std::string> linie{std::to_string(ListBox1.Items().Count())};
  for (int i = 0; i < ListBox1.Items().Count(); ++i) linie.push_back(ListBox1.Items()[i]);
  linie.push_back(EditOtul.Text());
  if (!ZapiszPlikTekstowy(plik.string(), linie)) Komunikat(w_, "BŁĄD", "Błąd zapisu pliku", plik.filename().string());
}

void TFormZadajZelb::CzytajZestaw() {
  ListBox1.Items().Clear();
  const std::string nazwa = ComboBoxZest.Text();
  std::vector<std::string> linie;
  const std::filesystem::path plik = std::filesystem::path(w_.Folder) / (nazwa + ".Zbr");
  if (!std::filesystem::exists(plik) || !CzytajPlikTekstowy(plik.string(), linie) || linie.empty()) {
    Komunikat(w_, "UWAGA", "Nie ma opisu zestawu", "(" + nazwa + ")");
    return;
  }
  const int n = std::max(0, static_cast<int>(TekstNaLiczbe(w_.Liczby, linie[0])));
  for (int i = 1; i <= n && i < static_cast<int>(linie.size()); ++i) ListBox1.Items().Add(linie[static_cast<std::size_t>(i)]);
  if (n + 1 < static_cast<int>(linie.size())) EditOtul.SetText(linie[static_cast<std::size_t>(n + 1)]);
  SpeedButtonZapisz.SetEnabled(true);
  PokazZestaw(true);
}

void TFormZadajZelb::ButtonOKClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const double otulina = TekstNaLiczbe(w_.Liczby, EditOtul.Text());
  std::vector<TOpcjaZbrojenia> opcje;
  if (ListBox1.Items().Count() > 0) {
    for (int i = 0; i < ListBox1.Items().Count(); ++i) {
      const std::string linia = ListBox1.Items()[i];
      const std::size_t krzyzyk = linia.find('#');
      if (krzyzyk == std::string::npos) {
        Komunikat(w_, "UWAGA", "Stara postać pliku", "Zapisz go na nowo");
        return;
      }
      const std::string fi = linia.substr(krzyzyk + 1, linia.find(' ', krzyzyk + 1) - krzyzyk - 1);
      int wiersz = 0;
      for (int k = 1; k <= LiczbaWierszySrednic(en_); ++k)
        if (EtykietaSrednicy(en_, k) == fi) wiersz = k;
      if (wiersz == 0) {
        Komunikat(w_, "BŁĄD", "Niewłaściwa średnica", "(#" + fi + ")");
        return;
      }
      TOpcjaZbrojenia o;
      o.Srednica = SrednicaWiersza(en_, wiersz);
      o.Nazwa = fi;
      o.Otulina = otulina;
      const std::size_t rowna = linia.find('=');
      const double liczba = TekstNaLiczbe(w_.Liczby, linia.substr(rowna + 1, krzyzyk - rowna - 1));
      if (linia.find("Pole") != std::string::npos)
        o.Pole = liczba;
      else if (linia.find("Liczba") != std::string::npos)
        o.Pole = std::trunc(liczba) * PolePretaZelbetPlytDialogZadaj(o.Srednica);
      else
        o.Pole = liczba > 0 ? 1000 / liczba * PolePretaZelbetPlytDialogZadaj(o.Srednica) : 0;
      opcje.push_back(o);
    }
  } else {
    TOpcjaZbrojenia o;
    o.Srednica = Srednica();
    o.Nazwa = ComboBoxFi.ItemIndex() >= 0 ? EtykietaSrednicy(en_, wiersze_[static_cast<std::size_t>(ComboBoxFi.ItemIndex())]) : "";
    o.Otulina = otulina;
    if (RadioButtonPole.Checked()) {
      o.Pole = TekstNaLiczbe(w_.Liczby, EditPole.Text());
    } else if (RadioButtonLiczba.Checked()) {
      o.Pole = TekstNaLiczbe(w_.Liczby, EditLiczba.Text()) * PolePretaZelbetPlytDialogZadaj(o.Srednica);
    } else {
      const double r = TekstNaLiczbe(w_.Liczby, EditRozstaw.Text());
      o.Pole = r > 0 ? 1000 / r * PolePretaZelbetPlytDialogZadaj(o.Srednica) : 0;
    }
    opcje.push_back(o);
  }
  for (const TOpcjaZbrojenia& o : opcje) {
    if (!(o.Pole > 0)) {
      Komunikat(w_, "BŁĄD", "Źle przyjęte pole zbrojenia", "Popraw");
      return;
    }
    if (!(o.Srednica > 0)) {
      Komunikat(w_, "BŁĄD", "Źle przyjęta średnica wkładki", "Popraw");
      return;
    }
  }
  // The own map of the layer keeps its top interval above every offer.
  double najwieksza = 0;
  for (const TOpcjaZbrojenia& o : opcje) najwieksza = std::max(najwieksza, o.Pole);
  std::vector<double>& mapa = w_.WlasnaLegendaZbrojenia;
  if (!mapa.empty() && mapa.back() < najwieksza) {
    mapa.back() = najwieksza + 1;
    if (!ZapiszWlasnaMapa(w_)) return;
  }
  s.TylkoPolaZeZbrojeniemSGN = CheckBoxSGN.Checked();
  s.ZachowajWiekszeZadane = !CheckBoxOdRysy.Checked();
  s.OpcjeZbrojeniaZadanego = std::move(opcje);
  s.ZadajWWieluPolach = CheckBoxWieloPole.Checked();
  PrzygotujHistorieZadanego(w_, en_);
  s.PrzejeteZKalkulatora = false;
  SetModalResult(ui::mrOk);
}

int PokazZadajZelb(Wyniki& w) {
  TFormZadajZelb f(w);
  return PokazDialogWMiejscu(w, f);
}

namespace {

const ui::FormRegistration kRejestracjaWlasnegoZbrojenia = RejestracjaFormy<TFormZadajZelb>("TFormZadajZelb");

}  // namespace

}  // namespace qd6::wyniki
