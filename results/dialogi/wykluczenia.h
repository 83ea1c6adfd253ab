#pragma once
// "Tabela wykluczeń": the variants sorted into at most ten groups of mutual
// exclusion, one column of ticks per group.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

inline constexpr int LiczbaKolumnWykluczen = 10;

class TFormWarunek : public ui::Form {
 public:
  ui::Label LabelWarianty{this, "LabelWarianty"};
  ui::ListBox ListBoxWarianty{this, "ListBoxWarianty"};
  ui::Button ButtonNowaGrupa{this, "ButtonNowaGrupa"};
  ui::Button ButtonPoradaGrup{this, "ButtonPoradaGrup"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Panel PanelPrzyciski{this, "PanelPrzyciski"};
  ui::Button ButtonPorada{&PanelPrzyciski, "ButtonPorada"};
  ui::Button ButtonAnuluj{&PanelPrzyciski, "ButtonAnuluj"};
  ui::Button ButtonOK{&PanelPrzyciski, "ButtonOK"};
  // Column k (1..10) at index k - 1: LabelGrupa<k>, CheckListBoxGrupa<k>,
  // ButtonLista<k>.
  std::array<std::unique_ptr<ui::Label>, LiczbaKolumnWykluczen> LabelGrupa;
  std::array<std::unique_ptr<ui::CheckListBox>, LiczbaKolumnWykluczen> CheckListBoxGrupa;
  std::array<std::unique_ptr<ui::Button>, LiczbaKolumnWykluczen> ButtonLista;

  explicit TFormWarunek(Wyniki& w);
  void FormShow();
  // The display of the table (on opening and after "Nowa grupa").
  void Wyswietl();
  void KlikniecieKolumny(int k);
  void KlawiszKolumny(int k, ui::Word& klawisz, ui::ShiftState s);
  // The variants ticked in column k (1-based numbers, ascending).
  std::vector<std::int32_t> Zaznaczone(int k) const;
  void ZapiszTabele();
  void ButtonOKClick();
  void ButtonNowaGrupaClick();
  void ButtonListaClick(int k);
  void ButtonOKKeyPress(ui::KeyChar& klawisz);

 private:
  std::array<std::vector<char>, LiczbaKolumnWykluczen> zaznaczenia_;
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
};

}  // namespace qd6::wyniki
