// Loads the library of tests and runs them. It has no package, so its native method has a fixed name.
public class TestRunner {
    static native int runTests();

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        System.exit(runTests());
    }
}
