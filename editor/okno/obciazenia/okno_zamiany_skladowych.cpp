#include "editor/okno/obciazenia/okno_zamiany_skladowych.h"

#include <cmath>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace ob = obciazenia;

std::array<ui::SpeedButton*, 6> TFormZamienSS::Przyciski() {
  return {&SpeedButtonPX, &SpeedButtonPY, &SpeedButtonPZ, &SpeedButtonMX, &SpeedButtonMY, &SpeedButtonMZ};
}

const char* TFormZamienSS::Jednostka() const {
  const bool sila = skladowa_ <= 3;
  if (tryb_ == ob::TrybZamiany::SilySkupione) return sila ? " kN" : " kNm";
  return sila ? " mm" : "°";
}

TFormZamienSS::TFormZamienSS(Edytor& e, ob::TrybZamiany tryb) : Form("TFormZamienSS"), e_(e), tryb_(tryb) {
  SetCaption("Zamiana wartości składowej");
  SetBorderStyle(ui::bsDialog);
  const char* podpisy[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
  const char* podpowiedzi[6] = {"Siła w kierunku osi X", "Siła w kierunku osi Y", "Siła w kierunku osi Z",
                                "Moment wokół osi X",    "Moment wokół osi Y",    "Moemnt wokół osi Z"};
  // Hidden components and the one pressed first, by model type.
  const int typ = e.Naglowek().TypModelu;
  std::array<bool, 6> ukryte{};
  auto ukryj = [&](std::initializer_list<int> k) {
    for (int i : k) ukryte[i] = true;
  };
  int pierwsza = 1;
  switch (typ) {
    case 1: ukryj({1, 3, 4, 5}); break;
    case 2: ukryj({3, 4, 5}); break;
    case 3: ukryj({2, 3, 4}); break;
    case 4: ukryj({1, 3, 5}); break;
    case 5:
    case 9: ukryj({0, 1, 5}), pierwsza = 3; break;
    case 7:
    case 8: ukryj({2, 3, 4, 5}); break;
    case 10: pierwsza = 0; break;
    default: break;
  }
  const std::array<ui::SpeedButton*, 6> p = Przyciski();
  for (int k = 0; k < 6; ++k) {
    p[k]->SetCaption(podpisy[k]);
    p[k]->SetHint(podpowiedzi[k]);
    p[k]->SetGroupIndex(1);
    p[k]->SetVisible(!ukryte[k]);
    p[k]->OnClick = [this, k](ui::Component*) {
      WypelnijListe(k + 1);
      ButtonOK.SetFocus();
    };
  }
  ListBoxWar.SetHint("Stare wartości");
  ListBoxWar.OnClick = [this](ui::Component*) {
    if (ListBoxWar.ItemIndex() < 0) return;
    SpeedButtonZamien.SetEnabled(true);
    EditNowa.SetText(ListBoxWar.Items()[ListBoxWar.ItemIndex()]);
  };
  SpeedButtonZamien.SetCaption("Zamień na");
  SpeedButtonZamien.SetHint("Zamiana wybranej wartości na zadaną poniżej");
  SpeedButtonZamien.OnClick = [this](ui::Component*) { Zamien(); };
  EditNowa.SetHint("Nowa wartość");
  EditNowa.SetText("0");
  UpDownNowa.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e_.Liczby, EditNowa.Text());
    if (!std::isfinite(v)) v = 0;
    v += b == ui::btNext ? 1 : -1;
    if (std::fabs(v) < e_.Naglowek().LiczbaMinimalna) v = 0;
    EditNowa.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, v) + Jednostka());
    ButtonOK.SetFocus();
  };
  UstawPoleLiczbowe(e_, EditNowa, LabelEnter, true, 4, "", [this] { Zamien(); });
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SetColor(KolorTlaOkien());
  // The components in a row; the old values beside the replacement and the
  // buttons.
  ui::Describe(*this, {ui::Row{p[0], p[1], p[2], p[3], p[4], p[5]}.Gap(2),
                       ui::Row{ui::Item(&ListBoxWar).Chars(12).Lines(8),
                               ui::Column{ui::Fill(SpeedButtonZamien), ui::Spin(EditNowa, UpDownNowa, 9), &LabelEnter, ui::Stretch(),
                                          &ButtonOK, &SpeedButtonAnuluj}}});
  if (pierwsza > 0) {
    p[pierwsza - 1]->SetDown(true);
    WypelnijListe(pierwsza);
  }
}

void TFormZamienSS::WypelnijListe(int k) {
  skladowa_ = k;
  ListBoxWar.Items().Clear();
  for (double v : ob::WartosciSkladowej(e_, tryb_, k)) ListBoxWar.Items().Add(FormatujWartosc(e_.Liczby, 0, 4, 4, v) + Jednostka());
  SpeedButtonZamien.SetEnabled(false);
}

// The selected old value becomes the value typed (a text that holds no
// number gives 0) in every record at a node in use.
void TFormZamienSS::Zamien() {
  const int i = ListBoxWar.ItemIndex();
  if (i < 0 || skladowa_ == 0) return;
  double nowa = TekstNaLiczbe(e_.Liczby, EditNowa.Text());
  if (!std::isfinite(nowa)) nowa = 0;
  const double stara = TekstNaLiczbe(e_.Liczby, ListBoxWar.Items()[i]);
  ob::ZamienWartoscSkladowej(e_, tryb_, skladowa_, stara, static_cast<float>(nowa));
  ListBoxWar.Items()[i] = EditNowa.Text();
  ListBoxWar.SetItemIndex(-1);
  SpeedButtonZamien.SetEnabled(false);
  ButtonOK.SetFocus();
}

namespace {

// The forces of a space frame's nodes.
const ui::FormRegistration kRejestracjaZamianySkladowych{"Tobrin6", "TFormZamienSS", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormZamienSS>(e, obciazenia::TrybZamiany{});
  });
}};

}  // namespace

}  // namespace qd6::edytor
