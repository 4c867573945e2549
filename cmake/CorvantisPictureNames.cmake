# The file names of the pictures that corvantis-art renders into CORVANTIS_GENERATED_DIR and
# the program embeds. They are written only here: resources/ lists the files from them and
# writes them into picturenames.h for the generator and the program; the packaging and the
# Windows resources take the icons from them.
set(CORVANTIS_GENERATED_DIR ${PROJECT_BINARY_DIR}/resources/generated)

# The card of item k is ${CORVANTIS_CARD_PREFIX}<k in two digits>${CORVANTIS_CARD_SUFFIX}.
set(CORVANTIS_CARD_PREFIX card-)
set(CORVANTIS_CARD_SUFFIX .gif)

# The windows' pictures: the main window's background, the score-meaning page, the
# instructions page and the About window's logo.
set(CORVANTIS_BACKGROUND_FILE form1.jpg)
set(CORVANTIS_MEANING_PAGE_FILE jiazhiguan.jpg)
set(CORVANTIS_NOTICE_PAGE_FILE notice.jpg)
set(CORVANTIS_ABOUT_LOGO_FILE about-logo.jpg)

# The icon at one size is ${CORVANTIS_ICON_PREFIX}<size>${CORVANTIS_ICON_SUFFIX}. The window
# icon ICO holds the two 16-colour sizes; the program's ICO (a Windows executable's icon)
# holds every size.
set(CORVANTIS_ICON_PREFIX icon-)
set(CORVANTIS_ICON_SUFFIX .png)
set(CORVANTIS_WINDOW_ICO_FILE corvantis.ico)
set(CORVANTIS_PROGRAM_ICO_FILE corvantis-sizes.ico)
