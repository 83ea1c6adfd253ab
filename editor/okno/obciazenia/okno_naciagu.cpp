#include "editor/okno/obciazenia/okno_naciagu.h"

#include <cmath>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

double LiczbaOknoNaciagu(const Edytor& e, const ui::Edit& p) {
  const double v = TekstNaLiczbe(e.Liczby, p.Text());
  return std::isfinite(v) ? v : 0;
}

std::string TekstOknoNaciagu(const Edytor& e, double v, const char* jednostka) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + jednostka; }

}  // namespace

TFormNaciag::TFormNaciag(Edytor& e, const obciazenia::WzorNaciagu& wzor) : Form("TFormNaciag"), e_(e) {
  SetCaption("Obciążenie montażowe");
  SetBorderStyle(ui::bsDialog);
  LabelD.SetCaption("Różnica wymiarów");
  EditD.SetText(wzor.Sila ? "0 mm" : TekstOknoNaciagu(e, wzor.Wartosc, " mm"));
  LabelLub.SetCaption("lub");
  LabelS.SetCaption("Siła napinająca");
  EditS.SetText(wzor.Sila ? TekstOknoNaciagu(e, wzor.Wartosc, " kN") : "0 kN");
  EditD.SetHint("Naciąg zadany przez różnicę wymiarów");
  EditS.SetHint("Naciąg zadany przez siłę napinającą");
  // A value typed in one field clears the other.
  EditD.OnChange = [this](ui::Component*) {
    if (zmiana_) return;
    zmiana_ = true;
    EditS.SetText("0 kN");
    zmiana_ = false;
  };
  EditS.OnChange = [this](ui::Component*) {
    if (zmiana_) return;
    zmiana_ = true;
    EditD.SetText("0 mm");
    zmiana_ = false;
  };
  UstawPoleLiczbowe(e, EditD, LabelEnter, true, 4, " mm", [this] { ButtonOK.SetFocus(); });
  UstawPoleLiczbowe(e, EditS, LabelEnter, true, 4, " kN", [this] { ButtonOK.SetFocus(); });
  UpDownD.OnClick = [this, &e](ui::Component*, ui::UDBtnType b) {
    double v = LiczbaOknoNaciagu(e_, EditD) + (b == ui::btNext ? 1 : -1);
    if (std::fabs(v) < 1e-4) v = 0;
    EditD.SetText(TekstOknoNaciagu(e, v, " mm"));
    ButtonOK.SetFocus();
  };
  UpDownS.OnClick = [this, &e](ui::Component*, ui::UDBtnType b) {
    double v = LiczbaOknoNaciagu(e_, EditS) + (b == ui::btNext ? 1 : -1);
    if (v < 1e-6) v = 0;
    EditS.SetText(TekstOknoNaciagu(e, v, " kN"));
    ButtonOK.SetFocus();
  };
  LabelEnter.SetCaption("Zakończ klawisem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, "Naciąg wstępny"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór elementów");
  // Backspace on OK is the "?", other keys the main window's.
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  ButtonOK.OnClick = [this](ui::Component*) {
    const double s = LiczbaOknoNaciagu(e_, EditS);
    Wzor.Sila = s != 0 ? 1 : 0;
    Wzor.Wartosc = static_cast<float>(s != 0 ? s : LiczbaOknoNaciagu(e_, EditD));
    SetModalResult(ui::mrOk);
  };
  SetColor(KolorTlaOkien());
  // The dimension difference "lub" the pretension force, one of the two.
  ui::Describe(*this, {ui::Grid(2, {&LabelD, ui::Spin(EditD, UpDownD, 11), ui::Empty(), &LabelLub, &LabelS,
                                    ui::Spin(EditS, UpDownS, 11)}),
                       &LabelEnter, ui::Buttons{&SpeedButtonAnuluj, &SpeedButtonHelp, &ButtonOK}});
}

namespace {

const ui::FormRegistration kRejestracjaNaciagu{"Tobrin6", "TFormNaciag", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormNaciag>(e, obciazenia::WzorNaciagu{}); });
}};

}  // namespace

}  // namespace qd6::edytor
