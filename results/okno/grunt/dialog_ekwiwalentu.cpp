#include "results/okno/grunt/dialog_ekwiwalentu.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "common/rejestr.h"
#include "platform/pliki.h"
#include "results/glebokosc_podloza.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

// The cap with (up to) one decimal and its unit.
std::string TekstGranicy(const Wyniki& w, double g) { return FormatujLiczbe(w.Liczby, 1, g) + " kPa"; }

}  // namespace

TFormEkwiwalent::TFormEkwiwalent(Wyniki& w, int przedzialy, double granica) : Form("TFormEkwiwalent"), w_(w) {
  SetCaption("Ekwiwalentne podłoże Winklera");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelLiczba.SetCaption("liczba przedziałów");
  EditLiczba.SetText(std::to_string(std::clamp(przedzialy, 1, 20)));
  LabelPominac.SetCaption("Pominąć wartości");
  LabelWieksze.SetCaption("większe od");
  EditMax.SetText(TekstGranicy(w, granica));
  SpeedButtonPokaz.SetCaption("Pokaż");
  SpeedButtonOdpor.SetCaption("Odpór");
  LabelOpis.SetCaption("Opis");
  EditOpis.SetText("Ekwiwalentne podłoże");
  SpeedButtonPlik.SetCaption("Zapisz do pliku tekstowego");
  SpeedButtonPlik.SetEnabled(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  SaveDialog.Filter = "*.TXT|*.TXT";
  ui::Describe(*this, {
      ui::Row{&LabelLiczba, ui::Stretch(), ui::Spin(EditLiczba, UpDownLiczba, 4)},
      ui::Row{ui::Column{&LabelPominac, &LabelWieksze}, ui::Stretch(), ui::Spin(EditMax, UpDownMax, 12)},
      ui::Row{&SpeedButtonPokaz, &SpeedButtonOdpor},
      ui::Row{&LabelOpis, ui::Item(&EditOpis).Fill().Grow()},
      ui::Item(&SpeedButtonPlik).Fill(),
      ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK},
  });

  OnActivate = [this](ui::Component*) { FormActivate(); };
  EditLiczba.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == 13) {
      k = 0;
      if (std::atoi(EditLiczba.Text().c_str()) > 20) EditLiczba.SetText("20");
      return;
    }
    FiltrujZnakLiczby(true, false, k);
  };
  UpDownLiczba.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditLiczba.SetText(std::to_string(std::clamp(Przedzialy() + (b == ui::btNext ? 1 : -1), 1, 20)));
  };
  EditMax.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == 13) {
      k = 0;
      EditMax.SetText(TekstGranicy(w_, TekstNaLiczbe(w_.Liczby, EditMax.Text())));
      return;
    }
    FiltrujZnakLiczby(false, false, k);
  };
  // The cap steps by 10 kPa and stays at least 10.
  UpDownMax.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double g = TekstNaLiczbe(w_.Liczby, EditMax.Text()) + (b == ui::btNext ? 10 : -10);
    EditMax.SetText(TekstGranicy(w_, std::max(g, 10.0)));
  };
  SpeedButtonPokaz.OnClick = [this](ui::Component*) {
    if (Pokaz) Pokaz();
    SpeedButtonPlik.SetEnabled(true);
  };
  SpeedButtonOdpor.OnClick = [this](ui::Component*) {
    if (Odpor) Odpor();
  };
  SpeedButtonPlik.OnClick = [this](ui::Component*) { SpeedButtonPlikClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Ekwiwalentne podłoże Winklera");
  };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { PokazOpisHasla(w_.Sufler, 2, "Ekwiwalentne podłoże Winklera"); });
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    if (Odpor) Odpor();
    SetModalResult(ui::mrAbort);
  };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
}

void TFormEkwiwalent::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Ekwiwalentne podłoże Winklera");
  bool hotKey = false;
  if (CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", hotKey) && hotKey)
    ButtonOK.SetFocus();
  else
    EditLiczba.SetFocus();
}

int TFormEkwiwalent::Przedzialy() const { return std::clamp(std::atoi(EditLiczba.Text().c_str()), 1, 20); }

double TFormEkwiwalent::Granica() const { return std::max(10.0, TekstNaLiczbe(w_.Liczby, EditMax.Text())); }

void TFormEkwiwalent::SpeedButtonPlikClick() {
  TStanPlaskich& p = w_.Plaskie;
  std::error_code e;
  const std::filesystem::path biezacy = std::filesystem::current_path(e);
  SaveDialog.InitialDir = p.FolderPodlozaWinklera.empty() ? biezacy.string() : p.FolderPodlozaWinklera;
  SaveDialog.FileName = "Winkler";
  if (!SaveDialog.Execute()) {
    std::filesystem::current_path(biezacy, e);
    return;
  }
  std::string sciezka = SaveDialog.FileName;
  std::string duze = sciezka;
  std::transform(duze.begin(), duze.end(), duze.begin(), [](unsigned char c) { return std::toupper(c); });
  if (duze.find(".TXT") == std::string::npos) sciezka += ".TXT";
  const bool pisz = !platform::FileExists(sciezka) || Komunikat(w_, "PYTANIE", "Plik istnieje", "Zmienić go?", "Tak", "Nie");
  if (pisz) {
    std::vector<double> k;
    std::vector<std::uint8_t> jest;
    if (WspolczynnikiEkwiwalentne(w_, Przedzialy(), Granica(), k, jest)) {
      if (ZapiszPlikTekstowy(sciezka, LiniePodlozaWinklera(w_, EditOpis.Text(), k, jest)))
        Komunikat(w_, "INFORMACJA", "Opis podłoża Winklera w pliku", sciezka);
      else
        Komunikat(w_, "BŁĄD", "Nie można zapisać pliku", sciezka);
    }
  }
  p.FolderPodlozaWinklera = std::filesystem::path(sciezka).parent_path().string();
  std::filesystem::current_path(biezacy, e);
  PlikZapisany = true;
  if (Odpor) Odpor();
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaEkwiwalentu{"Varnel6", "TFormEkwiwalent", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormEkwiwalent>(w, 10, 125.5); });
}};

}  // namespace

}  // namespace qd6::wyniki
