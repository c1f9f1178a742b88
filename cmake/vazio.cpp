// A folder that has no sources yet still yields a library.
