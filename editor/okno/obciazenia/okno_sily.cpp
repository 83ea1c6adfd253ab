#include "editor/okno/obciazenia/okno_sily.h"


#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edycja/przeksztalcenia.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/okno_dane.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const char* const kNazwy[6] = {"PX", "PY", "PZ", "MX", "MY", "MZ"};
const char* const kNazwyPrzemieszczen[6] = {"ux", "uy", "uz", "rx", "ry", "rz"};
// The labels of the fields: the model's degrees of freedom.
const char* const kOsie[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};

// The components each model type takes (type byte 1..10 of the header):
// PX PY PZ MX MY MZ.
bool SkladowaAktywna(int typModelu, int k) {
  static const bool tabela[10][6] = {
      {1, 0, 1, 0, 0, 0},  // plane truss
      {1, 1, 1, 0, 0, 0},  // space truss
      {1, 1, 0, 0, 0, 1},  // beam
      {1, 0, 1, 0, 1, 0},  // plane frame
      {0, 0, 1, 1, 1, 0},  // grillage
      {1, 1, 1, 1, 1, 1},  // space frame
      {1, 1, 0, 0, 0, 0},  // axisymmetric
      {1, 1, 0, 0, 0, 0},  // plane stress
      {0, 0, 1, 1, 1, 0},  // plate
      {1, 1, 1, 1, 1, 1},  // shell
  };
  return typModelu >= 1 && typModelu <= 10 && tabela[typModelu - 1][k];
}

// "Obc.skupione (PZ=-10) - Wybierz węzły": the non-zero components.
std::string PromptSily(const Edytor& e, const std::array<float, 6>& w) {
  std::string t;
  for (int k = 0; k < 6; ++k) {
    if (w[k] == 0) continue;
    if (!t.empty()) t += "/";
    t += std::string(kNazwy[k]) + "=" + FormatujWartosc(e.Liczby, 0, 4, 4, w[k]);
  }
  return "Obc.skupione (" + t + ") - Wybierz węzły";
}

}  // namespace

TFormSilyS::TFormSilyS(Edytor& e, const std::array<float, 6>& wzor, bool prostopadle, bool edycja,
                       std::function<void(ui::KeyChar&)> skroty)
    : Form("TFormSilyS"), e_(e), typ_(e.Naglowek().TypModelu) {
  SetCaption("Obciążenia węzłowe");
  SetBorderStyle(ui::bsDialog);
  ZbudujPolaSkladowych(wzor, e.Naglowek().TylkoTarcza != 0);
  const bool kat = !edycja && (typ_ == 4 || typ_ == 5);
  ZbudujPrzeslo(kat);
  CheckBoxKat.SetCaption("Prostopadle do");
  CheckBoxKat.SetVisible(kat);
  CheckBoxKat.SetChecked(kat && prostopadle);
  Label3.SetCaption("do osi pręta");
  Label3.SetVisible(kat);
  CheckBoxKat.OnClick = [this](ui::Component*) { UstawProstopadle(); };
  CheckBoxOpis.SetCaption("Z opisem");
  CheckBoxOpis.SetChecked(e.Rysunek.OpisySilWidoczne);
  UstawProstopadle();
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  PodlaczPrzyciski();
  // The forces and the moments side by side, each column under its
  // heading and its zero button; the place in the span and the
  // perpendicular force where a bar's span may take the force.
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 12); };
  const auto znika = [](ui::Control& c) { return ui::Item(&c).Collapse(); };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Row{ui::Item(&Label1).Texts({"Liniowe"}), &SpeedButtonZs},
                          ui::Grid(2, {&LabelPx, pole(EditPX, UpDownPX), &LabelPy, pole(EditPY, UpDownPY), &LabelPz,
                                       pole(EditPZ, UpDownPZ)})},
               ui::Column{ui::Row{ui::Item(&Label2).Texts({"Kątowe"}), &SpeedButtonZm},
                          ui::Grid(2, {&LabelMx, pole(EditMX, UpDownMX), &LabelMy, pole(EditMY, UpDownMY), &LabelMz,
                                       pole(EditMZ, UpDownMZ)})}},
       ui::Item(ui::Group(GroupBox1, ui::Row{&RadioButtonX, &RadioButtonY, &RadioButtonZ, &RadioButtonM,
                                             ui::Spin(EditOdl, UpDownOdl, 10)}))
           .Collapse(),
       ui::Row{znika(CheckBoxKat), znika(Label3)}, ui::Row{&CheckBoxOpis, &LabelEnter},
       ui::Buttons{&SpeedButtonAnuluj, &SpeedButtonHelp, ui::Stretch(), &ButtonOK}});
  // Backspace on "Zadaj" is the "?", any other key the main window's; the
  // prompter of "Siły skupione" at the first activation.
  KlawiszeOK(e_, *this, ButtonOK, SpeedButtonHelp, std::move(skroty), "Siły skupione", [this] { UstawFokus(); });
  SetColor(KolorTlaOkien());
  UstawFokus();
}

void TFormSilyS::UstawFokus() {
  bool hotKey = false;
  CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", hotKey);
  if (hotKey && ButtonOK.Enabled()) ButtonOK.SetFocus();
  else PierwszePole().SetFocus();
}

// The six fields with their arrows, "Siła" over the forces and "Moment" over
// the moments (in the model types that have moments) with their zero buttons;
// the components the model type has not are disabled.
void TFormSilyS::ZbudujPolaSkladowych(const std::array<float, 6>& wzor, bool tylkoTarcza) {
  ui::Label* etykiety[6] = {&LabelPx, &LabelPy, &LabelPz, &LabelMx, &LabelMy, &LabelMz};
  ui::Edit* pola[6] = {&EditPX, &EditPY, &EditPZ, &EditMX, &EditMY, &EditMZ};
  ui::UpDown* strzalki[6] = {&UpDownPX, &UpDownPY, &UpDownPZ, &UpDownMX, &UpDownMY, &UpDownMZ};
  static const char* const podpowiedzi[3] = {"Składowo w kierunku X", "Składowo w kierunku Y", "Składowo w kierunku Z"};
  for (int k = 0; k < 6; ++k) {
    const std::string jednostka = k < 3 ? " kN" : " kNm";
    etykiety[k]->SetCaption(k == 0 && typ_ == 7 ? "R" : kOsie[k]);
    pola[k]->SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, wzor[k]) + jednostka);
    if (k < 3) pola[k]->SetHint(podpowiedzi[k]);
    aktywne_[k] = SkladowaAktywna(typ_, k) && !(tylkoTarcza && (k == 1 || k >= 3));
    for (ui::Control* c : std::initializer_list<ui::Control*>{etykiety[k], pola[k]}) c->SetVisible(aktywne_[k]);
    strzalki[k]->SetVisible(aktywne_[k]);
    UstawPoleLiczbowe(e_, *pola[k], LabelEnter, true, -1, jednostka, [this] { ButtonOK.SetFocus(); });
    strzalki[k]->OnClick = [this, p = pola[k], jednostka](ui::Component*, ui::UDBtnType b) {
      double v = TekstNaLiczbe(e_.Liczby, p->Text()) + (b == ui::btNext ? 1.0 : -1.0);
      if (std::fabs(v) < 1e-6) v = 0;
      p->SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, v) + jednostka);
      LabelEnter.SetVisible(false);
    };
  }
  const bool momenty =
      !tylkoTarcza && (typ_ == 3 || typ_ == 4 || typ_ == 5 || typ_ == 6 || typ_ == 9 || typ_ == 10);
  Label1.SetCaption("Siła");
  Label2.SetCaption("Moment");
  Label2.SetVisible(momenty);
  for (ui::SpeedButton* z : {&SpeedButtonZs, &SpeedButtonZm}) {
    z->SetCaption("Z");
    z->SetHint("Zerowanie");
  }
  SpeedButtonZm.SetVisible(momenty);
  SpeedButtonZs.OnClick = [this](ui::Component*) {
    for (ui::Edit* p : {&EditPX, &EditPY, &EditPZ}) p->SetText("0 kN");
    PierwszePole().SetFocus();
  };
  SpeedButtonZm.OnClick = [this](ui::Component*) {
    for (ui::Edit* p : {&EditMX, &EditMY, &EditMZ}) p->SetText("0 kNm");
  };
}

// " W przęśle, w odległości  ": the axis buttons ("Y" in space models only)
// and the distance, never below 0.
void TFormSilyS::ZbudujPrzeslo(bool widoczne) {
  GroupBox1.SetCaption(" W przęśle, w odległości  ");
  GroupBox1.SetVisible(widoczne);
  ui::RadioButton* osie[4] = {&RadioButtonX, &RadioButtonY, &RadioButtonZ, &RadioButtonM};
  static const char* const napisy[4] = {"X", "Y", "Z", "Moduł"};
  static const char* const podpowiedzi[4] = {"Odległość mierzona po osi X", "Odległość mierzona po osi Y",
                                             "Odległość mierzona po osi Z", "Odległość mierzona po osi pręta"};
  for (int k = 0; k < 4; ++k) {
    osie[k]->SetCaption(napisy[k]);
    osie[k]->SetHint(podpowiedzi[k]);
    osie[k]->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  RadioButtonY.SetVisible(typ_ == 6 || typ_ == 10);
  RadioButtonM.SetChecked(true);
  EditOdl.SetText("0 m");
  EditOdl.SetHint("Odległość przyłożenia siły od początkowego węzła");
  UstawPoleLiczbowe(e_, EditOdl, LabelEnter, false, -1, " m", [this] { ButtonOK.SetFocus(); });
  UpDownOdl.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = std::max(0.0, TekstNaLiczbe(e_.Liczby, EditOdl.Text()) + (b == ui::btNext ? 1.0 : -1.0));
    EditOdl.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, v) + " m");
  };
}

void TFormSilyS::PodlaczPrzyciski() {
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Siły skupione");
  ButtonOK.SetCaption("Zadaj");
  ButtonOK.SetHint("Przyjęcie obciążenia i wybór węzłów");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrCancel); };
  CheckBoxOpis.OnClick = [this](ui::Component*) {
    e_.Rysunek.OpisySilWidoczne = CheckBoxOpis.Checked();
    ButtonOK.SetFocus();
  };
}

ui::Edit& TFormSilyS::PierwszePole() {
  if (typ_ == 3 || typ_ == 7 || typ_ == 8) return aktywne_[1] ? EditPY : EditPX;
  return EditPZ;
}

void TFormSilyS::UstawOdleglosc(double odleglosc, int kierunek) {
  EditOdl.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, odleglosc) + " m");
  ui::RadioButton* osie[4] = {&RadioButtonM, &RadioButtonX, &RadioButtonY, &RadioButtonZ};
  if (kierunek >= 0 && kierunek <= 3 && osie[kierunek]->Visible()) osie[kierunek]->SetChecked(true);
}

// A field that holds no number is refused with its message and the dialog
// stays open on it; the components the model type has not read as 0.
void TFormSilyS::ButtonOKClick() {
  ui::Edit* pola[6] = {&EditPX, &EditPY, &EditPZ, &EditMX, &EditMY, &EditMZ};
  std::array<float, 6> w{};
  for (int k = 0; k < 6; ++k) {
    if (!aktywne_[k]) continue;
    double v = 0;
    if (!WartoscPola(e_, *pola[k], przemieszczenia_ ? kNazwyPrzemieszczen[k] : kNazwy[k], v)) return;
    w[k] = static_cast<float>(v);
  }
  if (przemieszczenia_) {
    Wartosci = w;
    SetModalResult(ui::mrOk);
    return;
  }
  Prostopadle = CheckBoxKat.Visible() && CheckBoxKat.Checked();
  if (Prostopadle) w[0] = 0;
  Odleglosc = 0;
  Kierunek = 0;
  if (GroupBox1.Visible()) {
    double odl = 0;
    if (!WartoscPola(e_, EditOdl, "odległości", odl)) return;
    Odleglosc = odl;
    Kierunek = RadioButtonX.Checked() ? 1 : RadioButtonY.Checked() ? 2 : RadioButtonZ.Checked() ? 3 : 0;
  }
  Wartosci = w;
  e_.Rysunek.OpisySilWidoczne = CheckBoxOpis.Checked();
  SetModalResult(ui::mrOk);
}

void TFormSilyS::UstawPrzemieszczenia(const std::array<float, 6>& wartosci, const std::array<bool, 6>& aktywne) {
  przemieszczenia_ = true;
  SetCaption("Przemieszczenia wstępne");
  Label1.SetCaption("Liniowe");
  Label2.SetCaption("Kątowe");
  Label2.SetVisible(std::any_of(aktywne.begin() + 3, aktywne.end(), [](bool a) { return a; }));
  SpeedButtonZm.SetVisible(Label2.Visible());
  CheckBoxOpis.SetVisible(false);
  ui::Label* etykiety[6] = {&LabelPx, &LabelPy, &LabelPz, &LabelMx, &LabelMy, &LabelMz};
  ui::Edit* pola[6] = {&EditPX, &EditPY, &EditPZ, &EditMX, &EditMY, &EditMZ};
  ui::UpDown* strzalki[6] = {&UpDownPX, &UpDownPY, &UpDownPZ, &UpDownMX, &UpDownMY, &UpDownMZ};
  aktywne_ = aktywne;
  for (int k = 0; k < 6; ++k) {
    const std::string jednostka = k < 3 ? " mm" : "°";
    etykiety[k]->SetCaption(kOsie[k]);
    pola[k]->SetText(FormatujLiczbe(e_.Liczby, 2, wartosci[k]) + jednostka);
    pola[k]->SetHint("");
    for (ui::Control* c : std::initializer_list<ui::Control*>{etykiety[k], pola[k], strzalki[k]})
      c->SetVisible(aktywne_[k]);
    UstawPoleLiczbowe(e_, *pola[k], LabelEnter, true, -1, jednostka, [this] { ButtonOK.SetFocus(); });
    strzalki[k]->OnClick = [this, p = pola[k], jednostka](ui::Component*, ui::UDBtnType b) {
      double v = TekstNaLiczbe(e_.Liczby, p->Text()) + (b == ui::btNext ? 1.0 : -1.0);
      if (std::fabs(v) < 1e-6) v = 0;
      p->SetText(FormatujLiczbe(e_.Liczby, 2, v) + jednostka);
      LabelEnter.SetVisible(false);
    };
  }
  SpeedButtonZs.OnClick = [this](ui::Component*) {
    for (ui::Edit* p : {&EditPX, &EditPY, &EditPZ}) p->SetText("0 mm");
  };
  SpeedButtonZm.OnClick = [this](ui::Component*) {
    for (ui::Edit* p : {&EditMX, &EditMY, &EditMZ}) p->SetText("0°");
  };
  ButtonOK.SetHint("");
  for (int k = 0; k < 6; ++k)
    if (aktywne_[k]) {
      pola[k]->SetFocus();
      break;
    }
}

void TFormSilyS::UstawProstopadle() {
  const bool p = CheckBoxKat.Visible() && CheckBoxKat.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelPx, &EditPX, &UpDownPX}) c->SetVisible(!p && aktywne_[0]);
  LabelPz.SetCaption(p ? "z`" : "Z");
}

std::array<float, 6> SilaProstopadla(const std::array<float, 6>& wzor, int typModelu, double dx, double dz) {
  const double L = std::hypot(dx, dz);
  if ((typModelu != 1 && typModelu != 4) || L == 0) return wzor;
  std::array<float, 6> w = wzor;
  const double P = wzor[2];
  w[0] = static_cast<float>(-P * dz / L);
  w[2] = static_cast<float>(P * dx / L);
  return w;
}

bool ZadajSilySkupione(TFormDane& okno, Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  // The forces laid are described at their nodes ("Opis sił").
  e.Rysunek.OpisySilWidoczne = true;
  okno.KoniecTrybuEdycji(false, false);
  // A case without a name is named for them as the dialog opens, laid or
  // not (after the end of the last mode, which leaves the case as stored).
  obciazenia::NazwaDomyslna(e, "Siły węzłowe");
  std::array<float, 6> wzor{};
  {
    TFormSilyS d(e, okno.WzorSilySkupionej, okno.SilaProstopadla, false,
                 [&okno](ui::KeyChar& k) { okno.ButtonZamknijKeyPress(k); });
    d.UstawOdleglosc(okno.OdlegloscSily, okno.KierunekOdlegosciSily);
    okno.NaMiejsceDialogu(d);
    if (d.ShowModal() != ui::mrOk) {
      okno.KoniecTrybuEdycji(true, true);
      return false;
    }
    wzor = d.Wartosci;
    okno.SilaProstopadla = d.Prostopadle;
    okno.OdlegloscSily = d.Odleglosc;
    okno.KierunekOdlegosciSily = d.Kierunek;
  }
  okno.WzorSilySkupionej = wzor;
  bool zero = true;
  for (float v : wzor) zero = zero && v == 0;
  if (zero) {
    okno.KoniecTrybuEdycji(true, true);
    return false;
  }
  return RozpocznijSilySkupione(okno, e, wzor);
}

std::vector<std::string> WpisyListySil(const Edytor& e, const std::vector<TSilaSkupiona>& sily) {
  std::vector<std::array<float, 3>> rozne;
  for (const TSilaSkupiona& r : sily) {
    const std::array<float, 3> p{r.P[0], r.P[1], r.P[2]};
    if (std::find(rozne.begin(), rozne.end(), p) == rozne.end()) rozne.push_back(p);
  }
  std::vector<std::string> wpisy;
  for (std::size_t k = 0; k < rozne.size(); ++k) {
    std::string t = std::to_string(k + 1) + ".";
    for (int i = 0; i < 3; ++i)
      if (rozne[k][i] != 0) t += std::string(kOsie[i]) + FormatujWartosc(e.Liczby, 0, 4, 4, rozne[k][i]) + ",";
    wpisy.push_back(t);
  }
  return wpisy;
}

std::array<float, 6> SilaZWpisuListy(const Edytor& e, const std::string& wpis) {
  std::array<float, 6> w{};
  const std::size_t kropka = wpis.find('.');
  if (kropka == std::string::npos) return w;
  std::string t = wpis.substr(kropka + 1);
  if (!t.empty()) t.pop_back();
  for (int i = 0; i < 3; ++i) {
    const std::size_t p = t.find(kOsie[i][0]);
    if (p != std::string::npos) w[i] = static_cast<float>(TekstNaLiczbe(e.Liczby, std::string_view(t).substr(p + 1)));
  }
  return w;
}

bool ZadajSileZListy(TFormDane& okno, Edytor& e, const std::string& wpis) {
  if (e.AktualnySchemat < 1) return false;
  okno.KoniecTrybuEdycji(false, false);
  // The supports shown: the forces go on the nodes they hold up.
  if (!okno.PokazIkonyPodpor.Checked()) okno.PokazIkonyPodpor.Click();
  const std::array<float, 6> wzor = SilaZWpisuListy(e, wpis);
  okno.WzorSilySkupionej = wzor;
  if (std::all_of(wzor.begin(), wzor.end(), [](float v) { return v == 0; })) {
    okno.KoniecTrybuEdycji(true, true);
    return false;
  }
  return RozpocznijSilySkupione(okno, e, wzor);
}

bool RozpocznijSilySkupione(TFormDane& okno, Edytor& e, const std::array<float, 6>& wzor) {
  // "Nowa siła.." of the pick menu: the dialog again, the pick going on
  // with the new force.
  const auto nowaSila = [&okno, &e] {
    okno.EdycjaGeometrii->UstawNowaWartosc("Nowa siła..", [&okno, &e] { ZadajSilySkupione(okno, e); });
  };
  auto poloz = [&e, &okno](const std::vector<std::int32_t>& wezly, const std::array<float, 6>& w) {
    if (!KrokObciazenia(e, [&] {
          return obciazenia::PrzylozSilySkupione(e, wezly, {w[0], w[1], w[2]}, {w[3], w[4], w[5]});
        }))
      return;
    obciazenia::ZapiszSchemat(e);
    okno.PaintBoxSzkic.Invalidate();
  };
  if (okno.OdlegloscSily > 0) {
    // A segment along the bar: a new node at the distance from its first
    // node takes the force; where no node could be put in the insertion has
    // said why and nothing is laid.
    e.Edycja.OdlegloscWezla = okno.OdlegloscSily;
    e.Edycja.KierunekPomiaru = static_cast<std::uint8_t>(okno.KierunekOdlegosciSily);
    okno.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
        PromptSily(e, wzor),
        [&e, wzor, poloz] {
          const std::int32_t przed = e.LiczbaWezlow();
          if (!WstawWezelNaPrecie(e, e.Edycja.OdlegloscWezla, e.Edycja.KierunekPomiaru)) return;
          if (e.LiczbaWezlow() <= przed) return;
          poloz({e.LiczbaWezlow()}, wzor);
        },
        false, true);
    nowaSila();
    return true;
  }
  if (okno.SilaProstopadla) {
    // A segment along the bar: the force at its first node, turned across
    // it; the template stays for the next pick.
    okno.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
        PromptSily(e, wzor),
        [&e, wzor, poloz] {
          const auto& p = e.Edycja.PunktyWyboru;
          if (p.size() < 2 || p.front().Numer < 1 || p.front().Numer > e.LiczbaWezlow()) return;
          // Picked nodes by their coordinates, other points as picked.
          auto punkt = [&e](const TPunktWyboru& q) {
            if (q.Numer < 1 || q.Numer > e.LiczbaWezlow()) return std::array<double, 2>{q.x, q.z};
            const TWezel& w = e.WspolrzedneWezlow[q.Numer - 1];
            return std::array<double, 2>{w.x, w.z};
          };
          const auto a = punkt(p[0]), b = punkt(p[1]);
          poloz({p.front().Numer}, SilaProstopadla(wzor, e.Naglowek().TypModelu, b[0] - a[0], b[1] - a[1]));
        },
        false, true);
    nowaSila();
    return true;
  }
  okno.EdycjaGeometrii->RozpocznijWyborWezlow(PromptSily(e, wzor), [&e, wzor, poloz] { poloz(e.ZbiorWyboru, wzor); });
  nowaSila();
  return true;
}

namespace {

// A plane frame's force: the span's place and the perpendicular force shown.
const ui::FormRegistration kRejestracjaSilWezlowych{"Tobrin6", "TFormSilyS", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::RamaPlaska;
    return std::make_unique<TFormSilyS>(e, std::array<float, 6>{0, 0, -10, 0, 0, 0}, false, false);
  });
}};

}  // namespace

}  // namespace qd6::edytor
