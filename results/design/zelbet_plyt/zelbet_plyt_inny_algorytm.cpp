// A shell region handed to a design program outside the system.
#include "results/design/zelbet_plyt/zelbet_plyt_inny_algorytm.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "common/klasy_betonu.h"
#include "common/liczby_delphi.h"
#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "platform/kodowanie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/dialogi/atrybut_wariantu.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/sily_plaskie.h"
#include "results/opis_wariantu.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormOpisMiejsca::TFormOpisMiejsca(Wyniki& w, const std::string& opis) : Form("TFormOpisMiejsca"), w_(w) {
  SetCaption("Opis zbrojonego miejsca");
  SetBorderStyle(ui::bsDialog);
  LabelBet.SetCaption("Beton");
  ComboBoxBet.Style = ui::csDropDownList;
  GroupBoxObc.SetCaption(" Dla obciążeń z ");
  RadioButtonWar.SetCaption("Wariantu");
  RadioButtonObw.SetCaption("Obwiedni");
  RadioButtonObw.SetVisible(false);
  ComboBoxWar.Style = ui::csDropDownList;
  ComboBoxObw.Style = ui::csDropDownList;
  for (const char* t : {"Automat wg EN", "Kombinacje wg EN", "Przez sumowanie ", "Wybór ze stałych"}) ComboBoxObw.Items().Add(t);
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonLista.SetHint("Lista składników dodatkowego wariantu");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");

  // Activation: the EN classes with "Inny", the variants, a load variant.
  TZbrojenieObszaru& z = w_.ZelbetPlyt.AktualneDaneZelb;
  EditOpis.SetText(opis);
  for (int k = 1; k <= LiczbaKlasBetonuEN; ++k) ComboBoxBet.Items().Add(NazwaBetonuEN(k));
  ComboBoxBet.Items().Add("Inny");
  ComboBoxBet.SetItemIndex(z.Beton >= 1 && z.Beton <= LiczbaKlasBetonuEN + 1 ? z.Beton - 1 : 0);
  WypelnijListeWariantow(w_, ComboBoxWar, ".");
  z.Wariant = 1;
  ComboBoxWar.OnChange = [this](ui::Component*) {
    SpeedButtonLista.SetVisible(ComboBoxWar.ItemIndex() + 1 > w_.LiczbaBazowych());
  };
  RadioButtonWar.OnClick = [this](ui::Component*) { WariantClick(); };
  RadioButtonWar.SetChecked(true);
  // The description over the concrete; the variant (or the envelope's
  // rule) with its list in the group of the loads; the buttons at the
  // foot. Measured after the chosen kind's caption took its bold font.
  ui::Describe(*this, {ui::Chars(EditOpis, 46).Fill(), ui::Row{&LabelBet, ui::Chars(ComboBoxBet, 10)},
                       ui::Group(GroupBoxObc, ui::Row{ui::Column{&RadioButtonWar, &RadioButtonObw}.Gap(0),
                                                      ui::Stack{ui::Chars(ComboBoxWar, 24), ui::Chars(ComboBoxObw, 24)},
                                                      ui::Item(&SpeedButtonLista).MinWidth(50)}),
                       ui::Buttons{ui::Item(&SpeedButtonAnuluj).MinWidth(70), ui::Item(&ButtonOK).MinWidth(70)}});
  SetActiveControl(w_.Dialogi.FokusNaOK ? static_cast<ui::WinControl*>(&ButtonOK) : &EditOpis);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // Keys on "OK" are the main window's shortcuts; the dialog has no help.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, [] {}); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

void TFormOpisMiejsca::WariantClick() {
  RadioButtonWar.GetFont().Style = ui::fsBold;
  RadioButtonWar.GetFont().Color = ui::clRed;
  RadioButtonWar.GetFont().Size = 10;
  RadioButtonObw.GetFont().Style = 0;
  RadioButtonObw.GetFont().Color = ui::clBlack;
  RadioButtonObw.GetFont().Size = 8;
  ComboBoxWar.SetVisible(true);
  ComboBoxObw.SetVisible(false);
  const int v = w_.ZelbetPlyt.AktualneDaneZelb.Wariant;
  ComboBoxWar.SetItemIndex(v >= 1 && v <= ComboBoxWar.Items().Count() ? v - 1 : 0);
  SpeedButtonLista.SetVisible(ComboBoxWar.ItemIndex() + 1 > w_.LiczbaBazowych());
}

void TFormOpisMiejsca::ButtonOKClick() {
  TZbrojenieObszaru& z = w_.ZelbetPlyt.AktualneDaneZelb;
  std::string opis = platform::Utf8NaCp1250(EditOpis.Text());
  if (opis.size() > 60) opis.resize(60);
  z.Opis.Ustaw(platform::Cp1250NaUtf8(opis));
  z.Wariant = static_cast<std::uint8_t>(std::max(0, ComboBoxWar.ItemIndex()) + 1);
  z.Beton = static_cast<std::uint8_t>(std::max(0, ComboBoxBet.ItemIndex()) + 1);
  if (!ZapiszZestaw(w_, static_cast<std::int32_t>(LiczbaZestawow(w_)) + 1, z)) return;
  SetModalResult(ui::mrOk);
}

namespace {

// A number of 4 significant digits with the program's decimal separator.
std::string Cztery(const Wyniki& w, double v) {
  return FloatToStrF(v, ffGeneral, 4, 0, w.Liczby.KropkaDziesietna ? '.' : ',');
}

}  // namespace

std::vector<std::string> LinieInnegoAlgorytmu(Wyniki& w, const std::vector<std::int32_t>& wezly,
                                              const std::vector<TPunktOsi>& trzy) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const TMenuZelbetu& m = s.Menu;
  std::vector<std::string> L{"ZADANIE", w.NazwaZadania, w.NaglowekZadania.Temat.Tekst(), z.Opis.Tekst(), "OBSZAR"};
  L.push_back(m.Pow_Prosty ? "PROSTY" : m.Pow_Kolowy ? "KOŁOWY" : m.Pow_Walec ? "WALCOWY" : "STOŻKOWY");
  std::string wezlyLinia;
  for (const TPunktOsi& p : trzy) {
    char b[32];
    std::snprintf(b, sizeof b, "%6d", p.Wezel);
    wezlyLinia += b;
  }
  L.push_back(wezlyLinia);
  L.push_back("BETON");
  L.push_back("C" + std::string(z.Beton >= 1 && z.Beton <= LiczbaKlasBetonuEN ? TablicaBetonuEN[z.Beton - 1u].Nazwa : ""));
  L.push_back("");
  if (z.Wariant != 0) {
    L.push_back("WARIANT");
    L.push_back(std::to_string(z.Wariant));
  } else {
    L.push_back("OBWIEDNIA");
    static const char* const rodzaje[] = {"Automat EN", "Kombinacje EN", "Sumowanie", "Wybór ze stałych"};
    if (z.RodzajObwiedni >= 1 && z.RodzajObwiedni <= 4) L.push_back(rodzaje[z.RodzajObwiedni - 1]);
  }
  L.push_back("ELEMENTY");
  // The region: the elements whose every node was picked, in element order.
  std::vector<TGrubosc> gru;
  (void)CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru);
  for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e) {
    const TElementPlaski& el = w.ElementyPlaskie[e];
    bool wszystkie = el.Wezly[0] > 0;
    for (std::int32_t n : el.Wezly)
      if (n > 0 && std::find(wezly.begin(), wezly.end(), n) == wezly.end()) wszystkie = false;
    if (!wszystkie) continue;
    const std::size_t g = static_cast<std::size_t>(el.Grubosc);
    const double h = g >= 1 && g <= gru.size() ? gru[g - 1].h : 0;
    char b[64];
    std::snprintf(b, sizeof b, "%zu     %.3f", e + 1, h);
    L.push_back(b);
    std::array<double, 8> A{}, B{};
    SilyObliczenioweElementu(w, static_cast<int>(e + 1), h, A, B);
    std::string sily;
    for (double v : A) sily += Cztery(w, v) + "   ";
    L.push_back(sily);
  }
  L.push_back("KONIEC");
  return L;
}

bool ZapiszDaneInnegoAlgorytmu(Wyniki& w, const std::vector<std::int32_t>& wezly, const std::vector<TPunktOsi>& trzy) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const std::int64_t n = PlikZestawow(w).Istnieje() ? LiczbaZestawow(w) + 1 : 1;
  TFormOpisMiejsca d(w, "Dane nr: " + std::to_string(n));
  if (PokazDialogWMiejscu(w, d) != ui::mrOk) return false;
  w.BiezacyWariant = s.AktualneDaneZelb.Wariant;
  (void)ZmienWariant(w);
  s.PunktyUkladuWspolnego = trzy;
  std::string t;
  for (const std::string& l : LinieInnegoAlgorytmu(w, wezly, trzy)) t += platform::Utf8NaCp1250(l) + "\r\n";
  const std::string sciezka = (w.Folder.empty() ? std::string() : w.Folder + "/") + "INNYALGOR.POW";
  if (!ZapiszAtomowo(sciezka, [&t](std::FILE* f) { return std::fwrite(t.data(), 1, t.size(), f) == t.size(); })) {
    Komunikat(w, "BŁĄD", "Błąd zapisu pliku", "INNYALGOR.POW");
    return false;
  }
  Komunikat(w, "INFORMACJA", "Dane do zbrojenia zostały zapisane do", "pliku INNYALGOR.POW");
  return true;
}

namespace {

const ui::FormRegistration kRejestracjaOpisuMiejsca{"Varnel6", "TFormOpisMiejsca", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormOpisMiejsca>(w, "Dane nr: 3"); });
}};

}  // namespace

}  // namespace qd6::wyniki
