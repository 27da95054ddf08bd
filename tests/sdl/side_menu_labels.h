/*
 * A compile-time table of button texts, one row for each language, that a drawing program can walk
 * without loading any file. The smoke program passes a row's tag along with each of its labels to
 * the text renderer, then lays the eight results out as two lines of four. Position carries the
 * meaning, so a label must keep the same index in every row.
 */
#pragma once
#include <array>

// The editor's side-menu labels in the game's 14 languages, with the tag of each language:
// text every script the game shows, Thai stacked marks and the regional CJK forms included.
struct LanguageLabels {
    const char* tag;
    // A row with fewer than eight strings would still compile and leave null pointers at its end.
    std::array<const char*, 8> labels;
};

// The outer pair of braces is for std::array itself and the inner one for the array it wraps.
// Being inline, the table is one object however many sources include it.
inline constexpr std::array<LanguageLabels, 14> kSideMenuLabels = {{
    {"en",
     {"Full Screen", "Share", "Reset", "Save / Load", "Settings", "Tutorial", "More Games", "Exit Game"}},
    {"ja",
     {"フルスクリーン", "共有する", "初期化", "セーブ / ロード", "セッティング", "チュートリアル",
      "他のゲーム", "ゲーム終了"}},
    {"ko",
     {"전체화면", "공유하기", "초기화", "저장 / 불러오기", "셋팅", "튜토리얼", "더 많은 게임",
      "게임 나가기"}},
    {"zh-Hans", {"全屏", "分享", "初始化", "保存 / 载入", "设定", "新手教学", "更多游戏", "退出游戏"}},
    {"zh-Hant", {"全螢幕", "分享", "重置", "儲存 / 讀取", "設定", "教學", "更多遊戲", "結束遊戲"}},
    {"fr",
     {"Plein Écran", "Partager", "Réinitialiser", "Sauvegarder / Charger", "Paramètres", "Tutoriel",
      "Plus de Jeux", "Quitter le Jeu"}},
    {"de",
     {"Vollbild", "Teilen", "Zurücksetzen", "Speichern / Laden", "Einstellung", "Lernanleitung",
      "Weitere Spiele", "Spiel Verlassen"}},
    {"es",
     {"Pantalla Completa", "Compartir", "Iniciar", "Guardar / Cargar", "Ajustes", "Tutorial", "Más Juegos",
      "Dejar el Juego"}},
    {"pt",
     {"Tela Inteira", "Compartilhar", "Redefinir", "Salvar / Carregar", "Configuração", "Tutorial",
      "Mais Jogos", "Sair do Jogo"}},
    {"ru",
     {"Полный Экран", "Публикация", "Сброс", "Сохранение / Загрузка", "Настройки", "Обучение", "Больше Игр",
      "Выйти из Игры"}},
    {"th", {"เต็มจอ", "แชร์", "รีเซ็ต", "บันทึก / โหลด", "การตั้งค่า", "สาธิตการเล่น", "เกมอื่นๆ", "ออกจากเกม"}},
    {"vi",
     {"Toàn màn hình", "Chia sẻ", "Đặt lại", "Lưu / Tải", "Cài đặt", "Hướng dẫn", "Trò chơi khác",
      "Thoát trò chơi"}},
    {"it",
     {"Schermo Intero", "Condividi", "Reset", "Salva / Carica", "Impostazioni", "Tutorial", "Altri Giochi",
      "Esci dal Gioco"}},
    {"id",
     {"Layar Penuh", "Bagikan", "Atur Ulang", "Simpan / Muat", "Pengaturan", "Tutorial", "Game Lainnya",
      "Keluar dari Game"}},
}};
