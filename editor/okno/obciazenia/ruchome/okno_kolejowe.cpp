#include "editor/okno/obciazenia/ruchome/okno_kolejowe.h"

#include "editor/edytor.h"
#include "editor/obciazenia/ruchome.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/kolory.h"

namespace qd6::edytor {

namespace ob = obciazenia;

ui::RadioButton* TFormKolej::Klasa(int i) {
  ui::RadioButton* k[7] = {&RadioButtonP3, &RadioButtonP2, &RadioButtonP1, &RadioButton0,
                           &RadioButtonM1, &RadioButtonM2, &RadioButtonM3};
  return k[i];
}

TFormKolej::TFormKolej(Edytor& e, TObcDrogowe& d, bool zPliku)
    : TFormPojazdu(e, "TFormKolej", "RadioButtonLuk", "Łuk", "10%", d), d_(d) {
  SetCaption("Obciążenie kolejowe");
  auto doOK = [this] { ButtonOK.SetFocus(); };
  GroupBox1.SetCaption(" Klasa obc. ");
  const char* podpisy[7] = {"+3 (a = 1,33)", "+2 (s = 1,21)", "+1 (a = 1,10)", "0 (a = 1,0)",
                            "-1 (a = 0,90)", "-2 (a = 0,81)", "-3 (a = 0,73)"};
  for (int i = 0; i < 7; ++i) {
    Klasa(i)->SetCaption(podpisy[i]);
    Klasa(i)->OnClick = [doOK](ui::Component*) { doOK(); };
  }
  RadioButton0.SetChecked(true);
  GroupBox2.SetCaption(" Obciążenia ");
  LabelLok.SetCaption("Lokomotywa");
  EditLok.SetText("250 kN");
  LabelWag.SetCaption("Wagony");
  EditWag.SetText("80 kN/m");
  LabelDp.SetCaption("Przęsło wagonów");
  EditDp.SetText("5 m");
  auto format = [this](const char* j) { return [this, j](double v) { return Wartosc(v, j); }; };
  UstawPoleLiczbowe(e_, EditLok, LabelEnter, false, format(" kN"), doOK);
  UstawPoleLiczbowe(e_, EditWag, LabelEnter, false, format(" kN/m"), doOK);
  UstawPoleLiczbowe(e_, EditDp, LabelEnter, false, format(" m"), doOK);
  StrzalkiPola(e_, UpDownLok, EditLok, 10, 10.0, format(" kN"), ButtonOK);
  StrzalkiPola(e_, UpDownWag, EditWag, 10, 10.0, format(" kN/m"), ButtonOK);
  StrzalkiPola(e_, UpDownDp, EditDp, 1, 1.0, format(" m"), ButtonOK);
  ButtonOK.SetHint("Przyjęcie danych i wybór toru jazdy");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };

  // The railway load keeps one vehicle for all its tracks.
  if (e.Naglowek().RodzajRuchomego != 0 && zPliku) {
    EditOpis.SetText(d.Opis.Tekst());
    PokazWspolne(d);
    EditLok.SetText(Wartosc(d.NaciskOsi, " kN"));
    EditWag.SetText(Wartosc(d.ObciazenieWagonow, " kN/m"));
    if (d.Klasa >= 1 && d.Klasa <= 7) Klasa(d.Klasa - 1)->SetChecked(true);
    for (ui::Edit* p : {&EditOpis, &EditObc, &EditDyn, &EditHam, &EditLok, &EditWag}) {
      p->SetReadOnly(true);
      p->SetColor(ui::clInfoBk);
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&UpDownObc, &UpDownDyn, &UpDownHam, &UpDownLok,
                                                              &UpDownWag})
      c->SetVisible(false);
    GroupBox1.SetEnabled(false);
    GroupBox3.SetEnabled(false);
    GroupBox5.SetEnabled(false);
  } else if (!zPliku) {
    e.Naglowek().RodzajRuchomego = 0;
  }
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Kolejowe", "Kolejowe");
  // The load class beside the loads and the wagons' span.
  std::vector<ui::Item> klasy;
  for (int i = 0; i < 7; ++i) klasy.push_back(Klasa(i));
  Opisz({ui::Stretch(), &SpeedButtonHelp},
        {ui::Row{ui::Group(GroupBox1, ui::Column(klasy).Gap(0)),
                 ui::Column{ui::Group(GroupBox2, ui::Grid(2, {&LabelLok, ui::Spin(EditLok, UpDownLok, 8), &LabelWag,
                                                              ui::Spin(EditWag, UpDownWag, 8)})),
                            &LabelDp, ui::Spin(EditDp, UpDownDp, 6)}}});
}

void TFormKolej::ButtonOKClick() {
  if (!ModelSilyPoprawny()) return;
  e_.Naglowek().RodzajRuchomego = PojazdDrogowy;  // road and railway loads share kind 1
  d_ = TObcDrogowe{};
  d_.Opis.Ustaw(EditOpis.Text().empty() ? "Kolejowe" : EditOpis.Text());
  d_.Rodzina = PojazdKolejowy;
  for (int i = 0; i < 7; ++i)
    if (Klasa(i)->Checked()) d_.Klasa = static_cast<std::uint8_t>(i + 1);
  ZapiszWspolne(d_);
  d_.Przeslo = Liczba(EditDp);
  d_.NaciskOsi = Liczba(EditLok);
  d_.ObciazenieWagonow = Liczba(EditWag);
  d_.NumerPojazdu = 1;
  ob::ZapiszKola(d_, ob::KolaLokomotywy(), ob::ModelPlaskiRuchomych(typ_), 0);
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaKolejowego{"Tobrin6", "TFormKolej", [] {
  return ProbkaPojazdu([](Edytor& e, TObcDrogowe& d, const std::vector<TObcDrogowe>&) { return std::make_unique<TFormKolej>(e, d, false); });
}};

}  // namespace

}  // namespace qd6::edytor
