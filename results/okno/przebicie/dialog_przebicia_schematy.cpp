// The choice of the load cases with point forces (see
// dialog_przebicia_schematy.h).
#include "results/okno/przebicie/dialog_przebicia_schematy.h"

#include <algorithm>
#include <memory>
#include <string>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormSilySkup::TFormSilySkup(Wyniki& w, std::vector<zelbet::WariantSilSkupionych>& schematy, double& prog)
    : ui::Form("TFormSilySkup"), w_(w), s_(schematy), prog_(prog) {
  SetCaption("Schematy z siłami skupionymi");
  LabelMnObc.SetCaption("Mn.obc.");
  LabelMax.SetCaption("max [kN]");
  LabelMnoz1.SetCaption("Mnożnik");
  LabelMnoz2.SetCaption("obciążenia");
  LabelPokaz.SetCaption("Pokaż>");
  EditMax.SetText("   0,0 kN");
  SpeedButtonZam.SetCaption("Z");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Wybór schematu i zamknięcie okna");
  ButtonAnuluj.SetCaption("Anuluj");
  ButtonAnuluj.SetHint("Bez wyboru");
  ButtonAnuluj.SetModalResult(ui::mrAbort);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Przebicie siłą skupioną"); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { PokazOpisHasla(w_.Sufler, 2, "Przebicie siłą skupioną"); });
  };
  ButtonOK.OnClick = [this](ui::Component*) { Ok(); };
  CheckListBox.OnClick = [this](ui::Component*) { PokazMnoznik(CheckListBox.ItemIndex()); };
  // A multiplier typed with Enter is the selected line's.
  EditMnoz.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == 13) {
      k = 0;
      LabelEnter.SetVisible(false);
      const int i = CheckListBox.ItemIndex();
      if (i >= 0 && static_cast<std::size_t>(i) < s_.size()) UstawMnoznik(TekstNaLiczbe(w_.Liczby, EditMnoz.Text()));
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
  UpDownMnoz.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    if (s_.empty()) return;
    if (CheckListBox.ItemIndex() < 0) CheckListBox.SetItemIndex(0);
    const std::size_t i = static_cast<std::size_t>(CheckListBox.ItemIndex());
    UstawMnoznik(zelbet::KrokMnoznika(s_[i].Mnoznik, b == ui::btNext));
  };
  EditMax.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == 13) {
      k = 0;
      LabelEnter.SetVisible(false);
      EditMax.SetText(FormatujLiczbe(w_.Liczby, 1, TekstNaLiczbe(w_.Liczby, EditMax.Text())) + " kN");
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
  SpeedButtonZam.OnClick = [this](ui::Component*) {
    for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, !CheckListBox.Checked(i));
  };
  OnActivate = [this](ui::Component*) {
    prog_ = 0;
    Wiersze();
    SpeedButtonZam.SetVisible(s_.size() > 1);
    if (s_.size() == 1) {
      CheckListBox.SetChecked(0, true);
      CheckListBox.SetItemIndex(0);
      PokazMnoznik(0);
    }
    ButtonOK.SetFocus();
  };
  // The list takes the size of its lines; the column labels over it are
  // placed by the lines' text (Uloz).
  ui::Describe(*this,
               {
                   ui::Space(0, ui::MeasureText(LabelMax.EffectiveFont(), "0").cy),
                   &CheckListBox,
                   ui::Row{ui::Column{&LabelMnoz1, &LabelMnoz2}.Gap(0), ui::Spin(EditMnoz, UpDownMnoz, 6), &LabelPokaz,
                           ui::Chars(EditMax, 9), &SpeedButtonZam},
                   ui::Buttons{&LabelEnter, ui::Stretch(), &ButtonOK, &ButtonAnuluj, &SpeedButtonHelp},
               },
               {&LabelMnObc, &LabelMax});
  Wiersze();
}

char TFormSilySkup::Separator() const { return w_.Liczby.KropkaDziesietna ? '.' : ','; }

void TFormSilySkup::Wiersze() {
  const int wybrana = CheckListBox.ItemIndex();
  std::vector<bool> zaznaczone;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) zaznaczone.push_back(CheckListBox.Checked(i));
  CheckListBox.Items().Clear();
  for (const std::string& t : zelbet::WierszeSchematow(s_, Separator())) CheckListBox.Items().Add(t);
  for (std::size_t i = 0; i < zaznaczone.size() && i < s_.size(); ++i) CheckListBox.SetChecked(static_cast<int>(i), zaznaczone[i]);
  CheckListBox.SetItemIndex(wybrana < static_cast<int>(s_.size()) ? wybrana : -1);
  Uloz();
}

void TFormSilySkup::Uloz() {
  // The list as wide as its widest line and 35 pixels, with three lines or
  // more as high as its lines and 8 pixels (two lines' room at least).
  // "Mn.obc." stands over the multiplier column (after the longest text and
  // three blanks, right of the check boxes), "max [kN]" over the list's
  // right end; short multipliers and forces widen the list so that the two
  // do not run into each other.
  const ui::Font& f = CheckListBox.EffectiveFont();
  const int wiersz = ui::MeasureText(f, "0").cy;
  std::string tekst;
  int szer = 0;
  for (const auto& s : s_)
    if (LiczbaZnakow(s.Tekst) > LiczbaZnakow(tekst)) tekst = s.Tekst;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    szer = std::max(szer, ui::MeasureText(f, CheckListBox.Items()[i]).cx);
  const ui::TSize mn = ui::MeasureText(LabelMnObc.EffectiveFont(), LabelMnObc.Caption());
  const ui::TSize mx = ui::MeasureText(LabelMax.EffectiveFont(), LabelMax.Caption());
  const int mnoznik = 20 + ui::MeasureText(f, tekst + "   ").cx;
  const int linie = std::max<int>(static_cast<int>(s_.size()), 2);
  ui::Resize(*this, CheckListBox, std::max(szer + 35, mnoznik + mn.cx + 8 + mx.cx + 2), linie * wiersz + 8);
  const int gora = CheckListBox.Top() - mx.cy - 2;
  LabelMnObc.SetBounds(CheckListBox.Left() + mnoznik, gora, mn.cx + 1, mn.cy);
  LabelMax.SetBounds(CheckListBox.Left() + CheckListBox.Width() - mx.cx - 1, gora, mx.cx + 1, mx.cy);
}

void TFormSilySkup::PokazMnoznik(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= s_.size()) return;
  EditMnoz.SetVisible(true);
  UpDownMnoz.SetVisible(true);
  EditMnoz.SetText(FloatToStrF(s_[static_cast<std::size_t>(i)].Mnoznik, ffGeneral, 4, 0, Separator()));
}

void TFormSilySkup::UstawMnoznik(double m) {
  const int i = CheckListBox.ItemIndex();
  if (i < 0 || static_cast<std::size_t>(i) >= s_.size()) return;
  s_[static_cast<std::size_t>(i)].Mnoznik = m;
  Wiersze();
  PokazMnoznik(i);
}

void TFormSilySkup::Ok() {
  prog_ = TekstNaLiczbe(w_.Liczby, EditMax.Text());
  Wariant = 0;
  {
    std::vector<bool> zaznaczone;
    for (int i = 0; i < CheckListBox.Items().Count(); ++i) zaznaczone.push_back(CheckListBox.Checked(i));
    const zelbet::OcenaWyboruSchematow o =
        zelbet::OcenWyborSchematow(s_, zaznaczone, CheckListBox.ItemIndex(), Separator());
    for (std::size_t i = 0; i < zaznaczone.size(); ++i) CheckListBox.SetChecked(static_cast<int>(i), zaznaczone[i]);
    switch (o.Wynik) {
      case zelbet::WynikWyboruSchematow::NicNieWybrano:
        Komunikat(w_, "UWAGA", "Nie wybrano obciążeń");
        return;
      case zelbet::WynikWyboruSchematow::PytanieSuma:
      case zelbet::WynikWyboruSchematow::PytanieJeden: {
        const bool suma = o.Wynik == zelbet::WynikWyboruSchematow::PytanieSuma;
        // The first button turns the choice down: every line unchecked.
        const bool inny = suma ? Komunikat(w_, "INFORMACJA", "Przebicie dla sumy wariantów", o.Tekst, "Inna", "OK")
                               : Komunikat(w_, "INFORMACJA", "Przebicie dla wariantu: " + o.Tekst, "", "Inny", "OK");
        if (inny) {
          for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, false);
          for (auto& s : s_) s.Wybrany = false;
          return;
        }
        Wariant = o.BiezacyWariant;
        SetModalResult(ui::mrOk);
        return;
      }
      case zelbet::WynikWyboruSchematow::Zamknij:
        Wariant = o.BiezacyWariant;
        if (Wariant != 0) SetModalResult(ui::mrOk);
        return;
    }
  }
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {
namespace {

struct StanSchematowSil {
  Wyniki w;
  std::vector<zelbet::WariantSilSkupionych> schematy;
  double prog = 0;
};

const ui::FormRegistration kRejestracjaSchematowSil{"Varnel6", "TFormSilySkup", [] {
  return ui::MakeSample<StanSchematowSil>([](StanSchematowSil& s) {
    // Short multipliers and forces: the list widens for its two labels.
    for (const char* t : {"1.Ciężar własny", "2.Siły skupione od maszyn", "3.Wiatr"}) {
      zelbet::WariantSilSkupionych v;
      v.Tekst = t;
      v.MaxSila = 200;
      s.schematy.push_back(v);
    }
    return std::make_unique<TFormSilySkup>(s.w, s.schematy, s.prog);
  });
}};

}  // namespace
}  // namespace qd6::wyniki
