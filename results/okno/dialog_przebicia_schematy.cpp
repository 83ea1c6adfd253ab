// The choice of the load cases with point forces (see
// dialog_przebicia_schematy.h).
#include "results/okno/dialog_przebicia_schematy.h"

#include <algorithm>

#include "common/bufor_listy.h"
#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "results/wyniki.h"

namespace qd6::wyniki {
namespace {
// The average width of a character and the height of a line of the list
// [px]: the column labels and the list's size follow the lines' text.
constexpr int kZnak = 7;
constexpr int kWiersz = 16;
}  // namespace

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
  // The multiplier column starts after the longest text and three blanks.
  std::size_t tekst = 0, szerokosc = 0;
  for (const auto& s : s_) tekst = std::max(tekst, LiczbaZnakow(s.Tekst));
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) szerokosc = std::max(szerokosc, LiczbaZnakow(CheckListBox.Items()[i]));
  const int lewa = 8, szer = static_cast<int>(szerokosc) * kZnak + 35;
  const int wys = s_.size() >= 3 ? static_cast<int>(s_.size()) * kWiersz + 8 : 2 * kWiersz + 8;
  LabelMnObc.SetBounds(lewa + 20 + static_cast<int>(tekst + 3) * kZnak, 4, 60, 16);
  LabelMax.SetBounds(lewa + szer - 60, 4, 60, 16);
  CheckListBox.SetBounds(lewa, 22, szer, wys);
  const int y = 22 + wys + 6;
  LabelMnoz1.SetBounds(lewa, y, 60, 16);
  LabelMnoz2.SetBounds(lewa, y + 16, 70, 16);
  EditMnoz.SetBounds(lewa + 72, y + 4, 60, 21);
  UpDownMnoz.SetBounds(lewa + 132, y + 4, 15, 21);
  LabelPokaz.SetBounds(lewa + 156, y + 6, 44, 16);
  EditMax.SetBounds(lewa + 200, y + 4, 70, 21);
  SpeedButtonZam.SetBounds(lewa + 276, y + 4, 22, 22);
  LabelEnter.SetBounds(lewa, y + 36, 200, 16);
  ButtonOK.SetBounds(lewa, y + 56, 75, 25);
  ButtonAnuluj.SetBounds(lewa + 80, y + 56, 75, 25);
  SpeedButtonHelp.SetBounds(lewa + 160, y + 58, 24, 22);
  SetBounds(Left(), Top(), std::max(szer + 2 * lewa, 310), y + 120);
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
