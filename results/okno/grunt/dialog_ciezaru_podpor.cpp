#include "results/okno/grunt/dialog_ciezaru_podpor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/rekordy_podpor.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"
#include "results/okno/dialogi_widoku.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

constexpr const char* kJednostkaCiezaru = " kN/m^3";

double CiezarLubDomyslny(double g) { return g == 0 ? 25.0 : g; }

}  // namespace

std::string KlasaBetonuWgModulu(double E) {
  static const std::pair<double, const char*> klasy[] = {
      {27000, "B15"},     {28500, "B20"},     {29900, "B25"},     {31100, "B30"},     {32700, "B37"},
      {34200, "B45"},     {35100, "B50"},     {36000, "B55"},     {36800, "B60"},     {27084, "C12/15"},
      {28607, "C16/20"},  {29961, "C20/25"},  {31475, "C25/30"},  {32836, "C30/37"},  {34076, "C35/45"},
      {35220, "C40/50"},  {36282, "C45/55"},  {37277, "C50/60"},  {38213, "C55/67"},  {39099, "C60/75"},
      {40742, "C70/85"},  {42245, "C80/95"},  {43630, "C90/100"}};
  for (const auto& [e, nazwa] : klasy)
    if (E == e) return nazwa;
  return "Inny";
}

TFormCW::TFormCW(Wyniki& w) : Form("TFormCW"), w_(w) {
  SetCaption("Ciężar właściwy");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  ListBox1.SetHint("Kliknij aby zmieni");
  ListBox1.SetShowHint(true);
  EditGam.SetVisible(false);
  UpDownGam.SetVisible(false);
  SpeedButtonZmien.SetCaption("Zmień");
  SpeedButtonZmien.SetVisible(false);
  Label1.SetCaption("Będą dodane ciężary tylko");
  Label2.SetCaption("dolnych słupów i ścian");
  Label3.SetCaption("Mnożnik obciążenia");
  EditMnoz.SetText("1,35");
  SpeedButtonEN.SetCaption("PN-EN");
  SpeedButton1.SetCaption("1,0");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ui::Describe(*this, {
      ui::Item(&ListBox1).Size(420, 160).Fill().Grow(),
      ui::Row{ui::Spin(EditGam, UpDownGam, 14), &SpeedButtonZmien, ui::Stretch(), &LabelEnter},
      &Label1,
      &Label2,
      ui::Row{&Label3, ui::Spin(EditMnoz, UpDownMnoz, 8), &SpeedButtonEN, &SpeedButton1},
      ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK},
  });

  OnActivate = [this](ui::Component*) { FormActivate(); };
  ListBox1.OnClick = [this](ui::Component*) { ListBox1Click(); };
  SpeedButtonZmien.OnClick = [this](ui::Component*) { SpeedButtonZmienClick(); };
  // The unit weight steps by 1, the multiplier by 0,1; both stay at least
  // 1. Enter in the unit weight changes the line as "Zmień" does.
  PodepnijPoleLiczby(w_, EditGam, UpDownGam, LabelEnter, ButtonOK, 1.0, 1.0, kJednostkaCiezaru,
                     [this] { SpeedButtonZmienClick(); });
  PodepnijPoleLiczby(w_, EditMnoz, UpDownMnoz, LabelEnter, ButtonOK, 0.1, 1.0);
  SpeedButtonEN.OnClick = [this](ui::Component*) {
    EditMnoz.SetText("1,35");
    ButtonOK.SetFocus();
  };
  SpeedButton1.OnClick = [this](ui::Component*) {
    EditMnoz.SetText("1,0");
    ButtonOK.SetFocus();
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazPomoc(); };
  // Backspace on OK opens the advice; other keys are the main window's.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      k = 0;
      PokazPomoc();
      return;
    }
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
}

void TFormCW::PokazPomoc() { PokazOpisHasla(w_.Sufler, 2, "Reakcje/Ciężar ścian i słupów"); }

void TFormCW::FormActivate() {
  CiezaryTypow.clear();
  std::vector<TTypPodpory> typy;
  static_cast<void>(CzytajPlik(w_, w_.Plik("TYP", sizeof(TTypPodpory)), typy));  // its message is shown
  for (std::size_t i = 0; i < typy.size(); ++i) {
    const TTypPodpory& t = typy[i];
    const auto nr = static_cast<std::int32_t>(i + 1);
    const std::string dolny = KlasaBetonuWgModulu(t.DolnyModul) + ")";
    if (t.Rodzaj == TRodzajPodpory::Slup || t.Rodzaj == TRodzajPodpory::Sciana) {
      CiezaryTypow.push_back({nr, CiezarLubDomyslny(t.CiezarDolnego), (t.Rodzaj == TRodzajPodpory::Slup ? "Słup(" : "Ściana(") + dolny});
    } else if (t.Rodzaj == TRodzajPodpory::ScianaDwuwarstwowa) {
      // A two-layer wall: its lower layer first.
      CiezaryTypow.push_back({nr, CiezarLubDomyslny(t.CiezarDolnego), "Dolna część(" + dolny});
      CiezaryTypow.push_back(
          {nr, CiezarLubDomyslny(t.GornyWymiarY), "Górna część(" + KlasaBetonuWgModulu(t.GornyModul) + ")"});
    }
  }
  PokazListeCiezarow();
  const float m = SingleNaglowka(w_.NaglowekZadania, OgMnoznikCiezaruSlupow);
  if (m > 0) EditMnoz.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, m));
  // "1,0" is offered while the multiplier is the EN one, "PN-EN" otherwise.
  const bool en = std::fabs(m - 1.35) > w_.ProgZera();
  SpeedButtonEN.SetVisible(en);
  SpeedButton1.SetVisible(!en);
  bool hotKey = false;
  if (CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", hotKey) && hotKey) ButtonOK.SetFocus();
}

void TFormCW::PokazListeCiezarow() {
  ListBox1.Items().Clear();
  for (const TCiezar& c : CiezaryTypow)
    ListBox1.Items().Add(std::to_string(c.NrTypu) + ". " + FormatujWartosc(w_.Liczby, 0, 4, 4, c.Gamma) +
                         kJednostkaCiezaru + " (" + c.Opis + ")");
}

void TFormCW::ListBox1Click() {
  const int i = ListBox1.ItemIndex();
  if (i < 0 || i >= ListBox1.Items().Count()) return;
  const std::string t = ListBox1.Items()[i];
  const std::size_t od = t.find(". ");
  if (od == std::string::npos) return;
  const std::size_t k = t.find('k', od + 2);
  EditGam.SetText(t.substr(od + 2, k == std::string::npos ? std::string::npos : k - od - 2) + "kN/m^3");
  EditGam.SetVisible(true);
  UpDownGam.SetVisible(true);
  SpeedButtonZmien.SetVisible(true);
}

void TFormCW::SpeedButtonZmienClick() {
  const int i = ListBox1.ItemIndex();
  if (i >= 0 && i < static_cast<int>(CiezaryTypow.size()))
    CiezaryTypow[static_cast<std::size_t>(i)].Gamma = TekstNaLiczbe(w_.Liczby, EditGam.Text());
  EditGam.SetVisible(false);
  UpDownGam.SetVisible(false);
  SpeedButtonZmien.SetVisible(false);
  PokazListeCiezarow();
  ListBox1.SetItemIndex(i);
  ButtonOK.SetFocus();
}

void TFormCW::ButtonOKClick() {
  const PlikZadania plik = w_.Plik("TYP", sizeof(TTypPodpory));
  std::vector<TTypPodpory> typy;
  if (plik.Istnieje() && !CzytajPlik(w_, plik, typy)) return;  // its message is shown; nothing written
  for (const TCiezar& c : CiezaryTypow) {
    if (c.NrTypu < 1 || c.NrTypu > static_cast<std::int32_t>(typy.size())) continue;
    TTypPodpory& t = typy[static_cast<std::size_t>(c.NrTypu - 1)];
    if (t.Rodzaj == TRodzajPodpory::ScianaDwuwarstwowa && c.Opis.find("Górna część") != std::string::npos)
      t.GornyWymiarY = c.Gamma;
    else
      t.CiezarDolnego = c.Gamma;
  }
  if (plik.Istnieje() && !ZapisUdany(w_, plik, plik.ZapiszWszystkie(typy))) return;
  UstawSingleNaglowka(w_.NaglowekZadania, OgMnoznikCiezaruSlupow,
                      static_cast<float>(TekstNaLiczbe(w_.Liczby, EditMnoz.Text())));
  if (!ZapiszNaglowekZadania(w_)) return;  // its message is shown
  SetModalResult(ui::mrOk);
}

namespace {

// A plate with a column, a wall and a two-layer wall type, as the dialog
// opens on it.
const ui::FormRegistration kRejestracjaCiezaru{"Varnel6", "TFormCW", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    auto f = std::make_unique<TFormCW>(w);
    f->CiezaryTypow = {{1, 25, "Słup(C20/25)"}, {2, 24, "Ściana(C30/37)"}, {3, 25, "Dolna część(Inny)"},
                       {3, 18, "Górna część(C25/30)"}};
    f->PokazListeCiezarow();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
