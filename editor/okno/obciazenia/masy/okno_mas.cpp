#include "editor/okno/obciazenia/masy/okno_mas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/typ_modelu.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/ciagle.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string Liczba4(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); }

// The case number before the "." of a line of the case list; 0 for none.
std::int32_t NumerPrzedKropka(const std::string& linia) {
  std::int32_t n = 0;
  for (char c : linia) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::vector<double> MnoznikiProporcjonalne(const Edytor& e, std::int32_t schemat) {
  std::vector<double> m(e.ElementyPlaskie.size(), 1.0);
  std::vector<TMaterial> mat;
  std::vector<TGrubosc> gru;
  std::vector<TCisnienie> cis;
  std::vector<TTypObcCiaglego> tyc;
  const auto czytaj = [&e](const PlikZadania& p, auto& v) {
    return !p.Istnieje() || OdczytUdany(e, p, p.CzytajWszystkie(v));
  };
  if (!czytaj(e.zadanie.Pliki.MAT, mat) || !czytaj(e.zadanie.Pliki.GRU, gru) || !czytaj(e.zadanie.Pliki.CIS, cis) ||
      !czytaj(e.zadanie.Pliki.TYC, tyc))
    return m;
  const auto gamma = [&mat](std::uint8_t n) {
    return n >= 1 && n <= mat.size() ? static_cast<double>(mat[n - 1].CiezarObjetosciowy) : 0.0;
  };
  const auto grubosc = [&gru](std::uint8_t n) { return n >= 1 && n <= gru.size() ? gru[n - 1].h : 0.0; };
  for (const TCisnienie& c : cis) {
    if (c.Schemat != schemat || c.Element < 1 || static_cast<std::size_t>(c.Element) > m.size()) continue;
    if (c.Typ < 1 || static_cast<std::size_t>(c.Typ) > tyc.size()) continue;
    const TTypObcCiaglego& t = tyc[static_cast<std::size_t>(c.Typ) - 1];
    if (t.Rodzaj != obciazenia::rcCiezar) continue;
    const TElementPlaski& el = e.ElementyPlaskie[static_cast<std::size_t>(c.Element) - 1];
    double h = gamma(el.Material) * grubosc(el.Grubosc);
    if (el.Material2 > 0 && el.Grubosc2 > 0) h += gamma(el.Material2) * grubosc(el.Grubosc2);
    // An element of no weight cannot carry its load as mass.
    if (h <= 0) continue;
    m[static_cast<std::size_t>(c.Element) - 1] = std::fabs(t.P[0]) / h + 1;
  }
  return m;
}

TFormMasaWlasna::TFormMasaWlasna(Edytor& e, double masa, std::function<void(ui::KeyChar&)> klawisze,
                                 std::function<void()> bezKorekty)
    : Form("TFormMasaWlasna"), e_(e), masa_(masa), bezKorekty_(std::move(bezKorekty)) {
  SetCaption("Masa własna");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Masa własna: ");
  RadioButtonStaly.SetCaption("Stały mnożnik masy");
  EditMnoznik.SetText("1,0");
  EditMnoznik.SetHint("Mnoznik masy własnej");
  RadioButtonZmienny.SetCaption("Mnożnik masy proporcjonalny do");
  ComboBoxNrWar.Style = ui::csDropDownList;
  ComboBoxNrWar.SetEnabled(false);
  LabelZmienny.SetCaption("obciążeń ciągłych ze schematu");
  SpeedButtonUsun.SetCaption("Usuń korektę masy");
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  // The mass, the constant factor with its field, the factor proportional
  // to a case's continuous loads with the case list under it.
  ui::Describe(*this, {ui::Row{&Label1, ui::Item(&LabelMasa).Texts({"99999,9999 kg"})},
                       ui::Row{&RadioButtonStaly, ui::Spin(EditMnoznik, UpDownMnoznik, 7)}, ui::Row{&RadioButtonZmienny, &LabelEnter},
                       ui::Row{ui::Space(8, 0), &LabelZmienny}, ui::Item(&ComboBoxNrWar).Chars(30).Fill(), &SpeedButtonUsun,
                       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, &SpeedButtonHelp, ui::Stretch()}});

  const auto format = [this](double v) {
    PokazMase(v);
    return Liczba4(e_, v);
  };
  // Enter ends the field's input; the next one is OK's.
  UstawPoleLiczbowe(e_, EditMnoznik, LabelEnter, false, format, [this] { ButtonOK.SetFocus(); });
  StrzalkiPola(e_, UpDownMnoznik, EditMnoznik, 0.1, 0.0, format, ButtonOK);
  RadioButtonStaly.OnClick = [this](ui::Component*) { Staly(); };
  RadioButtonZmienny.OnClick = [this](ui::Component*) { Zmienny(); };
  ComboBoxNrWar.OnChange = [this](ui::Component*) { Proporcjonalne(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć korektę masy własnej?", "", "Nie", "Tak")) {
      static_cast<void>(ZapisUdany(e_, e_.Pliki().MAW, e_.Pliki().MAW.Usun()));  // its message is shown
      SpeedButtonUsun.SetVisible(false);
      if (bezKorekty_) bezKorekty_();
      mnozniki_.clear();
      SetModalResult(ui::mrOk);
    }
  };
  ButtonOK.OnClick = [this](ui::Component*) { OK(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    mnozniki_.clear();
    SetModalResult(ui::mrCancel);
  };
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp, std::move(klawisze));
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Masa własna");
  Aktywacja();
  OtwarcieDialogu(e_, *this, "Masa własna", ButtonOK, EditMnoznik);
}

void TFormMasaWlasna::PokazMase(double mnoznik) {
  const double m = masa_ * mnoznik;
  LabelMasa.SetCaption(m > 1000 ? Liczba4(e_, m / 1000) + " t" : Liczba4(e_, m) + " kg");
}

double TFormMasaWlasna::Mnoznik() const {
  const double v = TekstNaLiczbe(e_.Liczby, EditMnoznik.Text());
  return std::isfinite(v) ? v : 1.0;
}

void TFormMasaWlasna::Aktywacja() {
  const std::size_t liczba = e_.ElementyPretowe.size() + e_.ElementyPlaskie.size();
  mnozniki_.assign(liczba, 1.0);
  const PlikZadania& maw = e_.Pliki().MAW;
  if (maw.Istnieje()) {
    std::vector<TMnoznikMasy> r;
    // A file of another count (or one that cannot be read) belongs to an
    // older model: it goes.
    if (maw.CzytajWszystkie(r) == StanPliku::Ok && r.size() == liczba)
      for (std::size_t i = 0; i < liczba; ++i) mnozniki_[i] = r[i].Mnoznik;
    else
      static_cast<void>(maw.Usun());  // clean-up: a file that stays is not used
  }
  RadioButtonZmienny.SetChecked(true);
  SpeedButtonUsun.SetVisible(maw.Istnieje());
  double pokazany = 1;
  const bool rowne = !mnozniki_.empty() && mnozniki_.front() > 0 &&
                     std::all_of(mnozniki_.begin(), mnozniki_.end(), [&](double v) { return v == mnozniki_.front(); });
  if (rowne || mnozniki_.empty()) {
    if (rowne) pokazany = mnozniki_.front();
    EditMnoznik.SetText(Liczba4(e_, pokazany));
    RadioButtonStaly.SetChecked(true);
  }
  PokazMase(pokazany);
  // The proportional multipliers: walls, plates and shells of plane
  // elements, from the cases that hold continuous loads.
  const auto typ = TypModelu(e_.Naglowek());
  const bool plaskie = typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Plyta ||
                       (typ == TypModeluZadania::Powloka && !e_.ElementyPlaskie.empty());
  if (plaskie && e_.Pliki().WAR.Istnieje()) {
    std::vector<TSchematObciazen> war;
    if (OdczytUdany(e_, e_.Pliki().WAR, e_.Pliki().WAR.CzytajWszystkie(war)))
      for (std::size_t n = 1; n <= war.size(); ++n)
        if (war[n - 1].Ciagle != 0) ComboBoxNrWar.Items().Add(std::to_string(n) + "." + war[n - 1].Nazwa.Tekst());
  }
  const int ile = ComboBoxNrWar.Items().Count();
  if (ile == 0) {
    RadioButtonZmienny.SetVisible(false);
    ComboBoxNrWar.SetVisible(false);
    LabelZmienny.SetVisible(false);
  } else {
    const std::int32_t zapamietany = e_.Naglowek().SchematMasWlasnych;
    ComboBoxNrWar.SetItemIndex(zapamietany >= 1 && zapamietany <= ile ? zapamietany - 1 : 0);
  }
}

void TFormMasaWlasna::Staly() {
  EditMnoznik.SetEnabled(true);
  UpDownMnoznik.SetEnabled(true);
  ComboBoxNrWar.SetEnabled(false);
  std::fill(mnozniki_.begin(), mnozniki_.end(), Mnoznik());
  PokazMase(Mnoznik());
}

void TFormMasaWlasna::Zmienny() {
  EditMnoznik.SetEnabled(false);
  UpDownMnoznik.SetEnabled(false);
  ComboBoxNrWar.SetEnabled(true);
  Proporcjonalne();
}

void TFormMasaWlasna::Proporcjonalne() {
  const int i = ComboBoxNrWar.ItemIndex();
  if (i < 0) return;
  mnozniki_ = MnoznikiProporcjonalne(e_, NumerPrzedKropka(ComboBoxNrWar.Items()[i]));
  e_.Naglowek().SchematMasWlasnych = i + 1;
  ZapiszNaglowekZadania(e_);
}

void TFormMasaWlasna::OK() {
  if (RadioButtonStaly.Checked()) {
    mnozniki_.assign(e_.ElementyPretowe.size() + e_.ElementyPlaskie.size(), Mnoznik());
  } else {
    Proporcjonalne();
  }
  std::vector<TMnoznikMasy> r;
  for (double v : mnozniki_) r.push_back(TMnoznikMasy{v});
  const PlikZadania& maw = e_.Pliki().MAW;
  if (!ZapisUdany(e_, maw, maw.ZapiszWszystkie(r))) return;
  mnozniki_.clear();
  SetModalResult(ui::mrOk);
}

TFormZamienMasy::TFormZamienMasy(Edytor& e, std::vector<TMasa>& masy, std::function<void(ui::KeyChar&)> klawisze,
                                 std::function<void()> przerysuj)
    : Form("TFormZamienMasy"), e_(e), masy_(masy), przerysuj_(std::move(przerysuj)) {
  SetCaption("Zamiana mas");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  ListBoxWar.SetHint("Lista wartości mas");
  ListBoxWar.OnClick = [this](ui::Component*) { SpeedButtonZamien.SetEnabled(ListBoxWar.ItemIndex() >= 0); };
  SpeedButtonZamien.SetCaption("Zamien na");
  SpeedButtonZamien.SetHint("Zamiana wybranej wielkości na zadaną poniżej");
  SpeedButtonZamien.SetEnabled(false);
  SpeedButtonZamien.OnClick = [this](ui::Component*) { Zamien(); };
  EditNowa.SetText("0 kg");
  EditNowa.SetHint("Nowa wartość mas");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrCancel); };
  SpeedButtonHelp.SetCaption("?");
  ui::Describe(*this, {ui::Row{ui::Item(&ListBoxWar).Chars(12).Lines(9),
                               ui::Column{ui::Fill(SpeedButtonZamien), ui::Spin(EditNowa, UpDownNowa, 9), &LabelEnter, ui::Stretch(),
                                          ui::Row{&ButtonOK, ui::Stretch()}, ui::Row{&SpeedButtonAnuluj, &SpeedButtonHelp}}}});
  // A value below the task's zero tolerance is no mass.
  const auto format = [this](double v) {
    if (v < e_.Naglowek().LiczbaMinimalna) v = 0;
    return Liczba4(e_, v) + " kg";
  };
  UstawPoleLiczbowe(e_, EditNowa, LabelEnter, false, format, [this] { Zamien(); });
  StrzalkiPola(e_, UpDownNowa, EditNowa, 1, 0.0, format, ButtonOK);
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp, std::move(klawisze));
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Zamień masy");
  Wypelnij();
  OtwarcieDialogu(e_, *this, "Zamień masy", ButtonOK, ListBoxWar);
}

bool TFormZamienMasy::Pokazany(std::int32_t wezel) const {
  return wezel >= 1 && static_cast<std::size_t>(wezel) <= e_.WidoczneWezly.size() && e_.WidoczneWezly[wezel - 1];
}

void TFormZamienMasy::Wypelnij() {
  wartosci_.clear();
  for (const TMasa& m : masy_)
    if (m.Masa > 0 && Pokazany(m.Wezel)) wartosci_.push_back(m.Masa);
  std::sort(wartosci_.begin(), wartosci_.end());
  wartosci_.erase(std::unique(wartosci_.begin(), wartosci_.end()), wartosci_.end());
  ListBoxWar.Items().Clear();
  for (float v : wartosci_) ListBoxWar.Items().Add(Liczba4(e_, v) + " kg");
  ListBoxWar.SetItemIndex(-1);
  SpeedButtonZamien.SetEnabled(false);
}

void TFormZamienMasy::Zamien() {
  const int i = ListBoxWar.ItemIndex();
  if (i < 0 || static_cast<std::size_t>(i) >= wartosci_.size()) return;
  double nowa = TekstNaLiczbe(e_.Liczby, EditNowa.Text());
  if (!std::isfinite(nowa) || nowa < 0) nowa = 0;
  const float stara = wartosci_[static_cast<std::size_t>(i)];
  for (TMasa& m : masy_)
    if (Pokazany(m.Wezel) && m.Masa == stara) m.Masa = static_cast<float>(nowa);
  if (przerysuj_) przerysuj_();
  Wypelnij();
  ButtonOK.SetFocus();
}

namespace {

const ui::FormRegistration kRejestracjaMasyWlasnej{"Tobrin6", "TFormMasaWlasna", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormMasaWlasna>(e, 12345.5, nullptr, nullptr); });
}};
const ui::FormRegistration kRejestracjaZamianyMas{"Tobrin6", "TFormZamienMasy", [] {
  struct Stan {
    Edytor e;
    std::vector<TMasa> masy;
  };
  return ui::MakeSample<Stan>([](Stan& s) { return std::make_unique<TFormZamienMasy>(s.e, s.masy, nullptr, nullptr); });
}};

}  // namespace

}  // namespace qd6::edytor
