// Loaded into GNOME Shell through its Eval (unsafe mode) by ci/search_clients.sh: drives the
// overview's own search as a user does, by keys on a virtual keyboard, and reads what the result
// list of one provider shows, through the shell's own actors.
/* global Main, imports */
(() => {
    const { Clutter, St } = imports.gi;
    const seat = Clutter.get_default_backend().get_default_seat();
    const keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
    const controller = () => Main.overview._overview._controls._searchController;
    const view = () => controller()._searchResults;
    const press = keyval => {
        const now = global.get_current_time() * 1000;
        keyboard.notify_keyval(now, keyval, Clutter.KeyState.PRESSED);
        keyboard.notify_keyval(now, keyval, Clutter.KeyState.RELEASED);
    };
    globalThis.mensuraSearch = {
        // Opens the overview with an empty search.
        open() {
            controller().reset();
            Main.overview.show();
            return true;
        },
        // Types text into the overview, key by key, as find-as-you-type takes it.
        type(text) {
            for (const c of text)
                press(Clutter.unicode_to_keysym(c.codePointAt(0)));
            return true;
        },
        // What shown() tells, and the first row, where there is one, activated as a click on
        // it does: in one go, so that the row activated is the one read.
        activate(appId, query) {
            const rows = this.shown(appId, query);
            if (rows?.length)
                view()._providers.find(p => p.id === appId).display.getFirstResult().activate();
            return rows;
        },
        // Whether the overview is shown and still: neither opening nor closing.
        settled() {
            return Main.overview.visible && !Main.overview.animationInProgress;
        },
        // Null until the overview is settled with the query in its entry and no provider still
        // searching; then the rows that the list of the provider of this app id shows, each
        // its title and description as shown, parted by a tab.
        shown(appId, query) {
            if (!this.settled() || Main.overview.searchEntry.get_text() !== query ||
                view().searchInProgress)
                return null;
            const provider = view()._providers.find(p => p.id === appId);
            if (!provider)
                throw new Error(`no search provider for ${appId}`);
            if (!provider.display.visible)
                return [];
            return provider.display._content.get_children()
                .filter(row => row.visible && row.mapped)
                .map(row => `${row.label_actor.text}\t${row._descriptionLabel?.text ?? ''}`);
        },
        // What the overview holds, for a message when it is not what was awaited.
        describe(appId) {
            const provider = view()._providers.find(p => p.id === appId);
            return {
                visible: Main.overview.visible,
                animating: Main.overview.animationInProgress,
                entry: Main.overview.searchEntry.get_text(),
                searching: view().searchInProgress,
                rows: provider?.display._content.get_n_children(),
            };
        },
        // Asks for the clipboard's text; clipboard() then tells it.
        readClipboard() {
            this._clipboard = null;
            St.Clipboard.get_default().get_text(St.ClipboardType.CLIPBOARD,
                (_clipboard, text) => (this._clipboard = text ?? ''));
            return true;
        },
        clipboard() {
            return this._clipboard;
        },
    };
    return true;
})();
