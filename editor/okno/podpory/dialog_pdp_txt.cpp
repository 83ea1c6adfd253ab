#include "editor/okno/podpory/dialog_pdp_txt.h"
#include "common/liczby_pola.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "common/liczby.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "editor/porady.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "komunikaty/komunikat.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string MetryDialogPdpTxt(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v) + " m"; }

std::size_t ZnakiDialogPdpTxt(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

TFormPdpTxt::TFormPdpTxt(Edytor& e, const std::vector<std::string>& wiersze) : Form("TFormPdpTxt"), e_(e) {
  SetCaption("Plik z podatnymi podporami (X,Y,Z [kN/mm]),(Xx,Yy,Zz [kNm/°)");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  ListBox.GetFont().Name = "Courier New";
  ListBox.GetFont().Size = 10;

  GroupBoxFormat.SetCaption(" Format ");
  RadioButtonZmienny.SetCaption("Zmienny");
  RadioButtonStaly.SetCaption("Stały");
  EditWsp.SetHint("Liczba miejsc dziesiętnych dla współrzędnych");
  EditSil.SetHint("Liczba miejsc dziesiętnych dla obciążeń");
  const std::int8_t miejsca = e.Naglowek().MiejscaListy;
  EditWsp.SetText(miejsca >= 0 ? std::to_string(miejsca) : "3");
  EditSil.SetText(miejsca >= 0 ? std::to_string(miejsca) : "0");
  (miejsca < 0 ? RadioButtonZmienny : RadioButtonStaly).SetChecked(true);
  auto format = [this](ui::Component*) {
    EditWsp.SetEnabled(RadioButtonStaly.Checked());
    EditSil.SetEnabled(RadioButtonStaly.Checked());
    PokazListePodpor();
  };
  RadioButtonZmienny.OnClick = format;
  RadioButtonStaly.OnClick = format;
  EditWsp.OnChange = [this](ui::Component*) { PokazListePodpor(); };
  EditSil.OnChange = [this](ui::Component*) { PokazListePodpor(); };
  EditWsp.SetEnabled(RadioButtonStaly.Checked());
  EditSil.SetEnabled(RadioButtonStaly.Checked());

  GroupBoxDopasowanie.SetCaption(" Dopasowanie ");
  LabelOdl.SetCaption("Sąsiedztwo nie większe od:");
  EditOdl.SetText(MetryDialogPdpTxt(e_, e.Naglowek().Odchylka));
  RadioButtonPdp.SetCaption("Podpory do węzłów");
  RadioButtonPdp.SetChecked(true);
  RadioButtonWez.SetCaption("Węzły do podpór");

  // The points as read, the reference point and where it is to go: the
  // node of the last coordinate read-out, else the least X, Y (and in shell
  // models Z) of the model's nodes.
  plik_ = CzytajPodporyZPliku(e_, wiersze);
  odczytane_ = plik_.Podpory;
  PunktOdniesienia(plik_.Podpory, x0_, y0_, z0_);
  LabelBiegun.SetCaption("Punkt X=" + FormatujWartosc(e_.Liczby, 0, 4, 4, x0_) + "; Y=" + FormatujWartosc(e_.Liczby, 0, 4, 4, y0_) +
                         "; Z=" + FormatujWartosc(e_.Liczby, 0, 4, 4, z0_));
  double cel[3];
  PunktDocelowy(e_, cel);
  LabelX.SetCaption("Ma być w : X=");
  EditX.SetText(MetryDialogPdpTxt(e_, cel[0]));
  EditY.SetText(MetryDialogPdpTxt(e_, cel[1]));
  EditZ.SetText(e.TypModelu() == TypModeluZadania::Powloka ? MetryDialogPdpTxt(e_, cel[2]) : "0,0");
  LabelAl.SetCaption("Oś X obrócona wokół osi Z o:");
  EditAl.SetText("0°");
  SpeedButtonSpr.SetCaption("Sprowadź");
  SpeedButtonWroc.SetCaption("Wróć");
  SpeedButtonWroc.SetVisible(false);
  SpeedButtonSpr.OnClick = [this](ui::Component*) {
    SprowadzPodpory(plik_.Podpory, TekstNaLiczbe(e_.Liczby, EditX.Text()), TekstNaLiczbe(e_.Liczby, EditY.Text()),
                    TekstNaLiczbe(e_.Liczby, EditZ.Text()), TekstNaLiczbe(e_.Liczby, EditAl.Text()), x0_, y0_);
    PokazListePodpor();
    SpeedButtonWroc.SetVisible(true);
  };
  SpeedButtonWroc.OnClick = [this](ui::Component*) {
    for (std::size_t i = 0; i < plik_.Podpory.size() && i < odczytane_.size(); ++i) {
      plik_.Podpory[i].X = odczytane_[i].X;
      plik_.Podpory[i].Y = odczytane_[i].Y;
      plik_.Podpory[i].Z = odczytane_[i].Z;
    }
    PokazListePodpor();
    SpeedButtonWroc.SetVisible(false);
  };
  LabelRed.SetCaption("Mnożnik");
  EditRed.SetText("1,0");
  SpeedButtonRed.SetCaption("Redukcja");
  SpeedButtonRed.OnClick = [this](ui::Component*) {
    // Each press scales again; a rigid direction stays rigid.
    const double m = TekstNaLiczbe(e_.Liczby, EditRed.Text());
    for (TPodporaZPliku& p : plik_.Podpory)
      if (p.k[2] >= 0) p.k[2] *= m;
    PokazListePodpor();
  };
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    plik_.Podpory.clear();
    SetModalResult(ui::mrAbort);
  };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 2, "Podpory/Z pliku");
    ButtonOK.SetFocus();
  };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  EnterKonczyPola(*this, ButtonOK);
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  UstawPolaLiczbowe();
  LabelLiczba.SetCaption("Podpór w pliku: " + std::to_string(plik_.Podpory.size()));
  // The list over the whole width; under it the format, the matching and
  // the move of the file's points, the reduction and the buttons.
  ui::Describe(
      *this,
      {ui::Item(&ListBox).Chars(76).Lines(12).Fill(), &LabelLiczba,
       ui::Row{ui::Column{ui::Group(GroupBoxFormat, ui::Grid(2, {&RadioButtonZmienny, ui::Spin(EditWsp, UpDownWsp, 3),
                                                                 &RadioButtonStaly, ui::Spin(EditSil, UpDownSil, 3)})),
                          ui::Row{&LabelRed, ui::Spin(EditRed, UpDownred, 6), &SpeedButtonRed}},
               ui::Group(GroupBoxDopasowanie, {ui::Row{&LabelOdl, ui::Spin(EditOdl, UpDownOdl, 10)}, &RadioButtonPdp, &RadioButtonWez}),
               ui::Column{ui::Item(&LabelBiegun).Texts({"Punkt X=-12345,6789; Y=-12345,6789; Z=-12345,6789"}),
                          ui::Row{&LabelX, ui::Spin(EditX, UpDownX, 8), ui::Spin(EditY, UpDownY, 8), ui::Spin(EditZ, UpDownZ, 8)},
                          ui::Row{&LabelAl, ui::Spin(EditAl, UpDownAl, 6)}, ui::Row{&SpeedButtonSpr, &SpeedButtonWroc}}},
       ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonHelp, &ButtonOK, &SpeedButtonAnuluj}});
  PokazListePodpor();
}

void TFormPdpTxt::UstawPolaLiczbowe() {
  // The decimals of the list: digits only, ±1 and never below -1; both
  // relist at once.
  PoleMiejscDziesietnych(e_, EditWsp, UpDownWsp, LabelEnter, ButtonOK, [this] { PokazListePodpor(); });
  PoleMiejscDziesietnych(e_, EditSil, UpDownSil, LabelEnter, ButtonOK, [this] { PokazListePodpor(); });
  const auto metry = [this](double v) { return MetryDialogPdpTxt(e_, v); };
  const auto enter = [this](std::function<std::string(double)> f) {
    return [f, this](ui::Edit& p) { p.SetText(f(TekstNaLiczbe(e_.Liczby, p.Text()))); };
  };
  PoleLiczbowe(e_, 
      EditOdl, UpDownOdl, LabelEnter, ButtonOK, false, 0.01, [](double v) { return v < 0.01 ? 0.01 : v; }, metry,
      enter(metry));
  for (ui::Edit* p : {&EditX, &EditY, &EditZ}) {
    ui::UpDown& u = p == &EditX ? UpDownX : p == &EditY ? UpDownY : UpDownZ;
    PoleLiczbowe(e_, *p, u, LabelEnter, ButtonOK, true, 1, [](double v) { return v; }, metry, enter(metry));
  }
  const auto stopnie = [this](double v) { return FormatujPole(e_.Liczby, 0, 4, 4, v) + "°"; };
  PoleLiczbowe(e_, EditAl, UpDownAl, LabelEnter, ButtonOK, true, 10, [](double v) { return v; }, stopnie, enter(stopnie));
  // The factor: two decimals after Enter, which also scales; the arrows
  // step by 0,1 between 0,1 and 1.
  PoleLiczbowe(e_, 
      EditRed, UpDownred, LabelEnter, ButtonOK, false, 0.1,
      [](double v) { return std::clamp(std::round(v * 10) / 10, 0.1, 1.0); },
      [this](double v) { return FormatujLiczbe(e_.Liczby, 1, v); },
      [this](ui::Edit& p) {
        p.SetText(FormatujLiczbe(e_.Liczby, 2, TekstNaLiczbe(e_.Liczby, p.Text())));
        SpeedButtonRed.Click();
      });
}

void TFormPdpTxt::PokazListePodpor() {
  const bool staly = RadioButtonStaly.Checked();
  const int mw = staly ? static_cast<int>(TekstNaLiczbe(e_.Liczby, EditWsp.Text())) : -1;
  const int ms = staly ? static_cast<int>(TekstNaLiczbe(e_.Liczby, EditSil.Text())) : -1;
  const int kolumny = plik_.SzescWartosci ? 7 : 10;
  static const char* const naglowki[10] = {"Nr",       "Wsp.X",    "Wsp.Y",    "Wsp.Z",    "Podat. X",
                                           "Podat. Y", "Podat. Z", "Podat.Xx", "Podat.Yy", "Podat.Zz"};
  std::vector<std::vector<std::string>> wiersze;
  for (std::size_t i = 0; i < plik_.Podpory.size(); ++i) {
    const TPodporaZPliku& p = plik_.Podpory[i];
    std::vector<std::string> w{std::to_string(i + 1), FormatujLiczbe(e_.Liczby, mw, p.X), FormatujLiczbe(e_.Liczby, mw, p.Y),
                               FormatujLiczbe(e_.Liczby, mw, p.Z)};
    for (int k = 0; k < kolumny - 4; ++k) w.push_back(p.k[k] < 0 ? "Sztywna" : FormatujLiczbe(e_.Liczby, ms, p.k[k]));
    wiersze.push_back(std::move(w));
  }
  // Right-aligned columns, each as wide as its widest entry plus a blank
  // and at least as its heading.
  std::vector<std::size_t> szer(kolumny);
  for (int k = 0; k < kolumny; ++k) szer[k] = ZnakiDialogPdpTxt(naglowki[k]);
  for (const auto& w : wiersze)
    for (int k = 0; k < kolumny; ++k) szer[k] = std::max(szer[k], ZnakiDialogPdpTxt(w[k]) + 1);
  ListBox.Items().Clear();
  ListBox.Items().Add(plik_.Tytul);
  for (const auto& w : wiersze) {
    std::string t;
    for (int k = 0; k < kolumny; ++k) t += std::string(szer[k] - ZnakiDialogPdpTxt(w[k]), ' ') + w[k];
    ListBox.Items().Add(t);
  }
}

void TFormPdpTxt::ButtonOKClick() {
  if (e_.Pliki().PTX.Istnieje() &&
      !KomunikatEdytora(e_, "PYTANIE", "Opis podpór już jest", "Dodać nowe?", "Tak", "Nie"))
    return;
  const int opuszczone =
      DolaczPodporyZPliku(e_, plik_.Podpory, TekstNaLiczbe(e_.Liczby, EditOdl.Text()), RadioButtonWez.Checked());
  if (opuszczone > 0)
    KomunikatEdytora(e_, "UWAGA", "Liczba opuszczonych podpór: " + std::to_string(opuszczone), "", "OK");
  plik_.Podpory.clear();
  SetModalResult(ui::mrOk);
}

namespace {

// Two supports read from a file.
const ui::FormRegistration kRejestracjaPodporZPliku{"Tobrin6", "TFormPdpTxt", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    return std::make_unique<TFormPdpTxt>(e, std::vector<std::string>{"Pale", "1 0 0 0 10 10 -1", "2 6 0 0 10 10 -1"});
  });
}};

}  // namespace

}  // namespace qd6::edytor
