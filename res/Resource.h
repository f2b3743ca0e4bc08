// Resource and command identifiers of the program. Everything else is the
// framework's standard set.
#pragma once

// Resources. 128 is shared by the main menu, the accelerators, the tool bar
// with its bitmap, the application icon and the document template string.
inline constexpr unsigned IDR_MAINFRAME = 128;
inline constexpr unsigned IDR_MIRVAKTYPE = 129;  // the document type's icon
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDD_KEY = 130;
inline constexpr unsigned IDD_CONTENTS = 131;
inline constexpr unsigned IDD_RANDOM_FILL = 132;
inline constexpr unsigned IDD_WORKSHEET = 133;
inline constexpr unsigned IDD_HALF_PAGE = 134;
inline constexpr unsigned IDD_FOLD_LEVEL = 140;
inline constexpr unsigned IDD_TREE_STATISTICS = 141;

// Controls of the dialogs.
inline constexpr unsigned IDC_KEY = 1000;
inline constexpr unsigned IDC_CONTENTS_LIST = 1001;
inline constexpr unsigned IDC_CONTENTS_ORDER = 1002;
inline constexpr unsigned IDC_FILL_COUNT = 1003;
inline constexpr unsigned IDC_FILL_ORDER = 1004;
inline constexpr unsigned IDC_FILL_SEED = 1005;
inline constexpr unsigned IDC_FILL_COUNT_LABEL = 1006;
inline constexpr unsigned IDC_SHEET_TASKS = 1007;
inline constexpr unsigned IDC_SHEET_KEYS = 1008;
inline constexpr unsigned IDC_SHEET_KINDS = 1009;
inline constexpr unsigned IDC_SHEET_SEED = 1010;
inline constexpr unsigned IDC_HALF_PAGE = 1011;
inline constexpr unsigned IDC_HALF_PAGE_PAGES = 1012;
inline constexpr unsigned IDC_FOLD_LEVEL = 1020;
inline constexpr unsigned IDC_FOLD_LEVEL_LABEL = 1021;
inline constexpr unsigned IDC_STATISTICS_LIST = 1022;

// The program's own commands.
inline constexpr unsigned ID_DELETE_KEY = 32773;
inline constexpr unsigned ID_SHOW_LEVELORDER = 32776;
inline constexpr unsigned ID_SHOW_INORDER = 32777;
inline constexpr unsigned ID_INSERT_KEY = 32778;

// The drawing: its layout, its zoom, the drawing as a picture file.
inline constexpr unsigned ID_VIEW_TIDY_LAYOUT = 32790;
inline constexpr unsigned ID_VIEW_ZOOM_IN = 32791;
inline constexpr unsigned ID_VIEW_ZOOM_OUT = 32792;
inline constexpr unsigned ID_VIEW_ZOOM_RESET = 32793;
inline constexpr unsigned ID_VIEW_ZOOM_FIT = 32794;
inline constexpr unsigned ID_FILE_EXPORT_DRAWING = 32795;
// The Extras menu: the step panel, search, random fill and steps files.
inline constexpr unsigned ID_VIEW_STEP_PANEL = 32796;
inline constexpr unsigned ID_SEARCH_KEY = 32797;
inline constexpr unsigned ID_RANDOM_FILL = 32798;
inline constexpr unsigned ID_PLAY_STEPS = 32799;
inline constexpr unsigned ID_SAVE_STEPS = 32800;
inline constexpr unsigned ID_VIEW_FOLLOW_STEPS = 32801;
inline constexpr unsigned ID_VIEW_ANIMATION = 32802;
// The half-page size of the tree.
inline constexpr unsigned ID_HALF_PAGE = 32803;
// Practice and handouts: the practice, worksheets, the history step by step.
inline constexpr unsigned ID_PRACTICE = 32810;
inline constexpr unsigned ID_MAKE_WORKSHEET = 32811;
inline constexpr unsigned ID_EXPORT_STEPS = 32812;
// Big trees in the overlap-free layout: folding, the overview, the
// statistics.
inline constexpr unsigned ID_FOLD_FROM_LEVEL = 32820;
inline constexpr unsigned ID_UNFOLD_ALL = 32821;
inline constexpr unsigned ID_AUTO_FOLD = 32822;
inline constexpr unsigned ID_VIEW_OVERVIEW = 32823;
inline constexpr unsigned ID_TREE_STATISTICS = 32824;
// The language of the texts, for the next start.
inline constexpr unsigned ID_LANGUAGE_GERMAN = 32830;
inline constexpr unsigned ID_LANGUAGE_ENGLISH = 32831;
inline constexpr unsigned ID_LANGUAGE = 32832;  // the submenu of the two
