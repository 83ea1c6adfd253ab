#include "editor/okno/podpory/dialog_pdp_txt.h"
#include "common/liczby_pola.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/liczby.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "editor/porady.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "common/komunikat.h"

namespace qd6::edytor {

namespace {

std::string Metry(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v) + " m"; }

std::size_t Znaki(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

TFormPdpTxt::TFormPdpTxt(Edytor& e, const std::vector<std::string>& wiersze) : Form("TFormPdpTxt"), e_(e) {
  SetCaption("Plik z podatnymi podporami (X,Y,Z [kN/mm]),(Xx,Yy,Zz [kNm/°)");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(640, 420);
  ListBox.SetBounds(8, 8, 624, 200);
  ListBox.GetFont().Name = "Courier New";
  ListBox.GetFont().Size = 10;
  LabelLiczba.SetBounds(8, 212, 200, 16);

  GroupBoxFormat.SetBounds(8, 232, 200, 70);
  GroupBoxFormat.SetCaption(" Format ");
  RadioButtonZmienny.SetBounds(8, 18, 80, 17);
  RadioButtonZmienny.SetCaption("Zmienny");
  RadioButtonStaly.SetBounds(8, 42, 80, 17);
  RadioButtonStaly.SetCaption("Stały");
  EditWsp.SetBounds(100, 16, 40, 21);
  EditWsp.SetHint("Liczba miejsc dziesiętnych dla współrzędnych");
  EditSil.SetBounds(100, 40, 40, 21);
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

  GroupBoxDopasowanie.SetBounds(216, 232, 220, 90);
  GroupBoxDopasowanie.SetCaption(" Dopasowanie ");
  LabelOdl.SetBounds(8, 20, 110, 16);
  LabelOdl.SetCaption("Sąsiedztwo nie większe od:");
  EditOdl.SetBounds(120, 16, 90, 21);
  EditOdl.SetText(Metry(e_, e.Naglowek().Odchylka));
  RadioButtonPdp.SetBounds(8, 44, 200, 17);
  RadioButtonPdp.SetCaption("Podpory do węzłów");
  RadioButtonPdp.SetChecked(true);
  RadioButtonWez.SetBounds(8, 66, 200, 17);
  RadioButtonWez.SetCaption("Węzły do podpór");

  // The points as read, the reference point and where it is to go: the
  // node of the last coordinate read-out, else the least X, Y (and in shell
  // models Z) of the model's nodes.
  plik_ = CzytajPodporyZPliku(e_, wiersze);
  odczytane_ = plik_.Podpory;
  PunktOdniesienia(plik_.Podpory, x0_, y0_, z0_);
  LabelBiegun.SetBounds(444, 232, 190, 16);
  LabelBiegun.SetCaption("Punkt X=" + FormatujWartosc(e_.Liczby, 0, 4, 4, x0_) + "; Y=" + FormatujWartosc(e_.Liczby, 0, 4, 4, y0_) +
                         "; Z=" + FormatujWartosc(e_.Liczby, 0, 4, 4, z0_));
  double cel[3];
  PunktDocelowy(e_, cel);
  LabelX.SetBounds(444, 254, 80, 16);
  LabelX.SetCaption("Ma być w : X=");
  EditX.SetBounds(444, 272, 60, 21);
  EditY.SetBounds(508, 272, 60, 21);
  EditZ.SetBounds(572, 272, 60, 21);
  EditX.SetText(Metry(e_, cel[0]));
  EditY.SetText(Metry(e_, cel[1]));
  EditZ.SetText(e.TypModelu() == TypModeluZadania::Powloka ? Metry(e_, cel[2]) : "0,0");
  LabelAl.SetBounds(444, 298, 120, 16);
  LabelAl.SetCaption("Oś X obrócona wokół osi Z o:");
  EditAl.SetBounds(572, 296, 60, 21);
  EditAl.SetText("0°");
  SpeedButtonSpr.SetBounds(444, 322, 90, 22);
  SpeedButtonSpr.SetCaption("Sprowadź");
  SpeedButtonWroc.SetBounds(540, 322, 90, 22);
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
  LabelRed.SetBounds(8, 334, 60, 16);
  LabelRed.SetCaption("Mnożnik");
  EditRed.SetBounds(70, 330, 60, 21);
  EditRed.SetText("1,0");
  SpeedButtonRed.SetBounds(136, 330, 80, 22);
  SpeedButtonRed.SetCaption("Redukcja");
  SpeedButtonRed.OnClick = [this](ui::Component*) {
    // Each press scales again; a rigid direction stays rigid.
    const double m = TekstNaLiczbe(e_.Liczby, EditRed.Text());
    for (TPodporaZPliku& p : plik_.Podpory)
      if (p.k[2] >= 0) p.k[2] *= m;
    PokazListePodpor();
  };
  ButtonOK.SetBounds(470, 384, 75, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.SetBounds(555, 384, 75, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    plik_.Podpory.clear();
    SetModalResult(ui::mrAbort);
  };
  SpeedButtonHelp.SetBounds(420, 384, 40, 25);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 2, "Podpory/Z pliku");
    ButtonOK.SetFocus();
  };
  LabelEnter.SetBounds(8, 390, 180, 16);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  EnterKonczyPola(*this, ButtonOK);
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  UstawPolaLiczbowe();
  LabelLiczba.SetCaption("Podpór w pliku: " + std::to_string(plik_.Podpory.size()));
  PokazListePodpor();
}

void TFormPdpTxt::UstawPolaLiczbowe() {
  // The decimals of the list: digits only, ±1 and never below -1; both
  // relist at once.
  PoleMiejscDziesietnych(e_, EditWsp, UpDownWsp, LabelEnter, ButtonOK, [this] { PokazListePodpor(); });
  PoleMiejscDziesietnych(e_, EditSil, UpDownSil, LabelEnter, ButtonOK, [this] { PokazListePodpor(); });
  const auto metry = [this](double v) { return Metry(e_, v); };
  const auto enter = [this](std::function<std::string(double)> f) {
    return [f, this](ui::Edit& p) { p.SetText(f(TekstNaLiczbe(e_.Liczby, p.Text()))); };
  };
  UpDownOdl.SetBounds(EditOdl.Left() + EditOdl.Width(), EditOdl.Top(), 16, 21);
  PoleLiczbowe(e_, 
      EditOdl, UpDownOdl, LabelEnter, ButtonOK, false, 0.01, [](double v) { return v < 0.01 ? 0.01 : v; }, metry,
      enter(metry));
  for (ui::Edit* p : {&EditX, &EditY, &EditZ}) {
    ui::UpDown& u = p == &EditX ? UpDownX : p == &EditY ? UpDownY : UpDownZ;
    p->SetWidth(p->Width() - 16);
    u.SetBounds(p->Left() + p->Width(), p->Top(), 16, 21);
    PoleLiczbowe(e_, *p, u, LabelEnter, ButtonOK, true, 1, [](double v) { return v; }, metry, enter(metry));
  }
  const auto stopnie = [this](double v) { return FormatujPole(e_.Liczby, 0, 4, 4, v) + "°"; };
  EditAl.SetWidth(EditAl.Width() - 16);
  UpDownAl.SetBounds(EditAl.Left() + EditAl.Width(), EditAl.Top(), 16, 21);
  PoleLiczbowe(e_, EditAl, UpDownAl, LabelEnter, ButtonOK, true, 10, [](double v) { return v; }, stopnie, enter(stopnie));
  // The factor: two decimals after Enter, which also scales; the arrows
  // step by 0,1 between 0,1 and 1.
  UpDownred.SetBounds(EditRed.Left() + EditRed.Width(), EditRed.Top(), 16, 21);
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
  for (int k = 0; k < kolumny; ++k) szer[k] = Znaki(naglowki[k]);
  for (const auto& w : wiersze)
    for (int k = 0; k < kolumny; ++k) szer[k] = std::max(szer[k], Znaki(w[k]) + 1);
  ListBox.Items().Clear();
  ListBox.Items().Add(plik_.Tytul);
  for (const auto& w : wiersze) {
    std::string t;
    for (int k = 0; k < kolumny; ++k) t += std::string(szer[k] - Znaki(w[k]), ' ') + w[k];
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

}  // namespace qd6::edytor
